#pragma once
#include <string_view>

namespace kv {

// Whether `text` matches `pattern` whole, where "*" stands for any run of characters (none
// included) and "?" for any one character; letters compare without regard to case, Cyrillic
// included. Linear in the text for each star of the pattern: no pattern can make it exponential.
bool WildcardMatch(std::string_view pattern, std::string_view text);

} // namespace kv
