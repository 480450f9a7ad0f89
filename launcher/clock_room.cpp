/*
 * Copies a shown time character by character, replacing each run of digits with zeros.
 */
#include "clock_room.h"

namespace kv {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string WidestClockText(std::string_view shown) {
    std::string widest;
    for (std::size_t i = 0; i < shown.size();) {
        if (!IsDigit(shown[i])) {
            widest += shown[i++];
            continue;
        }
        std::size_t end = i;
        while (end < shown.size() && IsDigit(shown[end]))
            ++end;
        // A lone digit gets two zeros, since 9 o'clock becomes 10; longer runs keep their length.
        widest.append(end - i < 2 ? 2 : end - i, '0');
        i = end;
    }
    return widest;
}

} // namespace kv
