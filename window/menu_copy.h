#pragma once
// The last good copy of a menu: after every refresh that read the menu file, the launcher keeps
// the file and the icon files it used in the user's local folder, so that a start without the
// share still shows the menu. A copy is whole or not there. Each copy is written into a new
// subfolder beside the one before, and its list of files, with their sizes and hashes and a
// hash of the list itself, is written last: a copy without its list, or whose files or list do
// not match, is passed over for the one before it. Only once the new copy is complete do the
// others go, copies of other menu files included, so that the folder holds one copy for the
// one launcher that a logon runs.

#include "core/ini_image.h"
#include "icon_files.h"
#include "sys/local_folder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kv {

struct MenuCopy {
    std::string menu;
    IconFiles icons;
    // When it was written, as the user reads it.
    std::string taken;
};

// The icon files of one copy, with the stamps that the share's files had when they were copied.
class CopiedIcons final : public KeptIconFiles {
public:
    struct Entry {
        // As the copy's list names it, within the copy's subfolder.
        std::string listed;
        std::string size;
        std::string hash;
        std::int64_t changed;
    };
    CopiedIcons(sys::LocalFolder& folder, std::string subfolder, std::map<std::string, Entry> entries)
        : folder_(folder), subfolder_(std::move(subfolder)), entries_(std::move(entries)) {}

    // Read from the local folder; none also when the copy's file is gone or differs from its list.
    std::optional<std::string> unchanged(const std::string& name, const FileStamp& stamp) override;

private:
    sys::LocalFolder& folder_;
    std::string subfolder_;
    // By the folded name within the icon folder.
    std::map<std::string, Entry> entries_;
};

class MenuCopyKeeper {
public:
    explicit MenuCopyKeeper(sys::LocalFolder& folder) : folder_(folder) {}

    // Keeps `menu` as the copy of `menuFile` with the icon files given, and the stamps they have;
    // an icon file that cannot be written is left out, and the copy's nodes show image 0 in its
    // place. A copy that cannot be written is simply not there, and the one before stays.
    void keep(const std::string& menuFile, const std::string& menu, const IconFiles& icons);
    // The newest whole copy of `menuFile`, or none when there is none.
    std::optional<MenuCopy> load(const std::string& menuFile);
    // The icon files of the newest copy of `menuFile` whose list holds, each checked against the
    // list when it is read; none when there is no such copy.
    std::unique_ptr<CopiedIcons> keptIcons(const std::string& menuFile);

private:
    // The list of the copy in that subfolder, when it is whole and of `menuFile`.
    std::optional<IniImage> listOf(const std::string& subfolder, const std::string& menuFile);
    std::optional<MenuCopy> loadFrom(const std::string& subfolder, const std::string& menuFile);

    sys::LocalFolder& folder_;
};

// The stable stem of the names of the subfolders that hold the copies of a menu file: the same
// file written in another letter case gives the same stem.
std::string CopyFolderName(const std::string& menuFile);

} // namespace kv
