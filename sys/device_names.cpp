#include "device_names.h"

#include "core/cp1251.h"

namespace kv::sys {
namespace {

// What Windows compares with its device names: the name up to its first dot or colon, without the
// blanks that it trims ("nul .ico", "NUL. ." and "NUL:" are the device as much as "NUL").
std::string_view DeviceStem(std::string_view name) {
    std::string_view stem = name.substr(0, name.find_first_of(".:"));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    return stem;
}

} // namespace

// Windows also counts COM and LPT with a superscript digit, which Windows-1251 has no character
// for.
bool IsDeviceName(std::string_view name) {
    const std::string_view stem = DeviceStem(name);
    for (const std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (EqualsIgnoreCase(stem, device))
            return true;
    if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9')
        return false;
    const std::string_view port = stem.substr(0, 3);
    return EqualsIgnoreCase(port, "COM") || EqualsIgnoreCase(port, "LPT");
}

bool NamesADevice(std::string_view path) {
    const std::size_t start = path.find_last_of("\\/");
    return IsDeviceName(start == std::string_view::npos ? path : path.substr(start + 1));
}

} // namespace kv::sys
