#pragma once
// The last good copy of a menu: after every refresh that read the menu file, the launcher keeps
// the file and the icon files it used in the user's local folder, one subfolder per menu file,
// so that a start without the share still shows the menu. A copy is whole or not there: its
// list of files with their sizes and hashes is written last, and a copy whose files do not
// match it is ignored. Copies of other menu files are removed when one is written, so that the
// folder holds one copy for the one launcher that a logon runs.

#include "core/file_system.h"
#include "sys/local_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

struct MenuCopy {
    std::string menu;
    // Where the copy's icon files lie, with its trailing backslash.
    std::string iconFolder;
    // When it was written, as the user reads it.
    std::string taken;
};

class MenuCopyKeeper {
public:
    MenuCopyKeeper(FileSystem& files, ui::LocalFolder& folder) : files_(files), folder_(folder) {}

    // Keeps `menu` as the copy of `menuFile` with the icon files named (relative to
    // `iconFolder`), read from there. A copy that cannot be written is simply not there.
    void keep(const std::string& menuFile, const std::string& menu, const std::string& iconFolder,
              std::vector<std::string> icons);
    // The copy of `menuFile`, or none when there is none or it is damaged.
    std::optional<MenuCopy> load(const std::string& menuFile);

private:
    FileSystem& files_;
    ui::LocalFolder& folder_;
};

// The stable name of the subfolder that holds the copy of a menu file: the same file written in
// another letter case gives the same name.
std::string CopyFolderName(const std::string& menuFile);

} // namespace kv
