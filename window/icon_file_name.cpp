#include "icon_file_name.h"

#include "core/cp1251.h"
#include "sys/device_names.h"

namespace kv {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// ".." and the spellings that Windows may trim to it, such as ". ." or "... ".
bool GoesUp(std::string_view component) {
    // One dot is not enough: ". ." counts 2 and goes up, "." counts 1 and stays, "..a" fails at
    // the letter.
    int dots = 0;
    for (const char c : component) {
        if (c == '.')
            ++dots;
        else if (c != ' ')
            return false;
    }
    return dots >= 2;
}

} // namespace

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
        if (GoesUp(component) || sys::IsDeviceName(component))
            return false;
        start = end + 1;
    }
    return true;
}

IconNameError InvalidIconName(std::string_view caption) {
    return IconNameError(std::string("Недопустимое имя файла иконки:"_cp) + std::string(caption));
}

} // namespace kv
