/*
 * Swaps characters one for one, so the path's length stays unchanged.
 */
#include "zero_in_path.h"

#include <algorithm>

namespace kv {

std::string ZerosShown(std::string_view path) {
    std::string shown(path);
    std::replace(shown.begin(), shown.end(), '\0', '?');
    return shown;
}

} // namespace kv
