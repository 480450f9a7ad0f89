#pragma once
// Icon files held in memory: what a loading of the icon set read from the icon folder, which the
// menu's copy is written from, and what a copy gives back to be shown.

#include <string>
#include <variant>
#include <vector>

namespace kv {

struct IconFile {
    // Within its icon folder ("Editor.ico").
    std::string name;
    std::string content;
};

using IconFiles = std::vector<IconFile>;

// Where a loading of the icon set takes its icon files: the icon folder of a menu folder (with
// its trailing backslash), or the icon files of a menu's copy.
using IconSource = std::variant<std::string, IconFiles>;

} // namespace kv
