#pragma once
#include <string>
#include <string_view>

namespace kv {

// The widest text the clock writes in the format of `shown`, one of its times: every number of
// two digits, in the zeros that stand for any digit of the system's fonts, whose digits are all
// as wide as each other. "9:05:07 AM" gives "00:00:00 AM".
std::string WidestClockText(std::string_view shown);

} // namespace kv
