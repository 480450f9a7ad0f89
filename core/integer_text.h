#pragma once
// Whole numbers as the menu files write them: decimal with an optional sign, or hexadecimal after
// a leading 0x or $, within the 32-bit range (hexadecimal wraps, so $FFFFFFFF is -1).

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv {

// The number, or nothing when the text is not exactly such a number.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The platform's conversion: blanks before the number are allowed; anything else that is not a
// number fails with "'%s' is not a valid integer value" for the whole text.
std::int32_t StrToInt(std::string_view text);

} // namespace kv
