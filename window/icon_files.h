#pragma once
// Icon files held in memory: what a loading of the icon set read from the icon folder, which the
// menu's copy is written from, and what a copy gives back to be shown.

#include "core/file_system.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kv {

struct IconFile {
    // Within its icon folder ("Editor.ico").
    std::string name;
    std::string content;
    // The settled stamp that the icon folder's listing gave the file, when it gave one.
    std::optional<FileStamp> stamp;
};

using IconFiles = std::vector<IconFile>;

// Where a loading of the icon set takes its icon files: the icon folder of a menu folder (with
// its trailing backslash), or the icon files of a menu's copy.
using IconSource = std::variant<std::string, IconFiles>;

// The icon files of the last good copy, which a loading from the icon folder takes in place of
// the share's files that are still as they were copied.
class KeptIconFiles {
public:
    // The content of the copy's icon file of that name, letter case aside, when the share's file
    // still has the settled stamp that it had when copied; none otherwise.
    virtual std::optional<std::string> unchanged(const std::string& name, const FileStamp& stamp) = 0;

protected:
    ~KeptIconFiles() = default;
};

} // namespace kv
