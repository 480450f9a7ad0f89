#include "icon_file_name.h"

#include "core/cp1251.h"

namespace kv {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// ".." and the spellings that Windows may trim to it, such as ". ." or "... ".
bool GoesUp(std::string_view component) {
    int dots = 0;
    for (const char c : component) {
        if (c == '.')
            ++dots;
        else if (c != ' ')
            return false;
    }
    return dots >= 2;
}

// What Windows compares with its device names: the name up to its first dot or colon, without the
// blanks that it trims ("nul .ico", "NUL. ." and "NUL:" are the device as much as "NUL").
std::string_view DeviceStem(std::string_view name) {
    std::string_view stem = name.substr(0, name.find_first_of(".:"));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    return stem;
}

// The names that Windows opens as a device in any folder, with any extension. Windows also
// counts COM and LPT with a superscript digit, which Windows-1251 has no character for.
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

} // namespace

bool NamesADevice(std::string_view path) {
    std::size_t start = path.size();
    while (start > 0 && !IsSeparator(path[start - 1]))
        --start;
    return IsDeviceName(path.substr(start));
}

std::string IconFolderOf(std::string_view menuPath) {
    return std::string(menuPath) + "\\ico\\";
}

bool StaysInIconFolder(std::string_view caption) {
    if (!caption.empty() && IsSeparator(caption.front()))
        return false;
    if (caption.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= caption.size()) {
        std::size_t end = start;
        while (end < caption.size() && !IsSeparator(caption[end]))
            ++end;
        const std::string_view component = caption.substr(start, end - start);
        if (GoesUp(component) || IsDeviceName(component))
            return false;
        start = end + 1;
    }
    return true;
}

IconNameError InvalidIconName(std::string_view caption) {
    return IconNameError(std::string("Недопустимое имя файла иконки:"_cp) + std::string(caption));
}

} // namespace kv
