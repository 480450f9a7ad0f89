#pragma once
// A menu folder on disk for timing the refresh: the generated menu with a name of its own for
// every item, the programs that some of its commands name, and an icon file for a tenth of its
// items. Paths are Windows-1251 texts written the Windows way, as the programs take them.

#include "core/file_system.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kv::bench {

struct RefreshMenu {
    std::size_t items = 0;
    // The nodes that a refresh outside setup mode keeps: every group and the items whose
    // program is there.
    std::size_t kept = 0;
    // Icon files of items, besides the standard icon.
    std::size_t iconFiles = 0;
};

// Writes into `menuFolder` (made if missing): "menu.ini" with `items` items; the programs of
// every other command on a local drive, in the order in which the commands first appear, under
// "programs" (commands on servers and the other local ones name nothing); "ico" with the
// standard icon and the icon files of `items` / 10 of the items that stay, spread evenly. A
// program file holds an icon file, so that its first icon is there also for a reader of icon
// files alone.
RefreshMenu WriteRefreshMenu(FileSystem& files, const std::string& menuFolder, std::size_t items);

// The environment in which the commands of that menu find its programs: ProgramFiles and
// SystemRoot lie in the menu folder; no other variable is set.
std::string RefreshMenuVariable(std::string_view menuFolder, const std::string& name);

// "start.ini" in `folder` (made if missing), naming the menu folder.
void WriteStartIni(FileSystem& files, const std::string& folder, const std::string& menuFolder);

} // namespace kv::bench
