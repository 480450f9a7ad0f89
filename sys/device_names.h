#pragma once
// The names that Windows opens as a device in any folder: CON, PRN, AUX, NUL, COM1 to COM9, LPT1
// to LPT9, CONIN$ and CONOUT$, in any letter case, with any extension and with the dots and
// blanks that Windows trims ("Nul .ico"). Opening one reads a device instead of a file, and a
// serial port may never answer, so neither a file test nor a read of the program takes one.

#include <string_view>

namespace kv::sys {

// Whether one component of a path (a name, no separator) is such a device.
bool IsDeviceName(std::string_view name);

// Whether the last component of a path is one: "C:\menu\ico\Nul .ico" is, "C:\NUL\menu.ini" is
// not (a folder NUL, which no one can make).
bool NamesADevice(std::string_view path);

} // namespace kv::sys
