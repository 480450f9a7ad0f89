#pragma once
#include "condition.h"

#include <cstdint>
#include <string_view>

namespace kv {

// The expression that `text` writes (see the grammar in condition_parser.cpp), or the position
// and reason of its first fault. An empty text, or one of blanks only, is the error
// "нет условия": the caller treats an empty key as no condition before it asks.
ParsedCondition ParseCondition(std::string_view text);

// The bits of a network's prefix: 16 is 255.255.0.0, 0 none.
std::uint32_t PrefixMask(unsigned prefixLength);

} // namespace kv
