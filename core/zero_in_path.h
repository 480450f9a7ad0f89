#pragma once
// Paths that hold a zero character. The system takes a path only up to its first zero, so that
// "COM1\0x.ico" would open a serial port and "menu.ini\0x" the menu: such a path names no file,
// and the file systems answer for it as for a missing file without asking the system. Kept apart
// from the standard library's file system, whose code the Windows programs must not link.

#include <string>
#include <string_view>

namespace kv {

inline bool HoldsAZero(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

// The path with each zero shown as "?", for the error that names it: a message ends at a zero.
std::string ZerosShown(std::string_view path);

} // namespace kv
