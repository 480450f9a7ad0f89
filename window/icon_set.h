#pragma once
// The icon set: every node's picture loaded from its icon file, its program or the standard icon,
// and the pictures written back as icon files ("Сохранить иконки").

#include "icon_file_name.h"
#include "icon_files.h"
#include "menu_context.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace kv {

class IconSet {
public:
    explicit IconSet(MenuContext& window) : window_(window) {}

    // Gives every node its picture, with progress in the status line and the gauge.
    void LoadIco() { LoadIcoFrom(IconFolderOf(window_.settings.MenuPath)); }
    // The same with the icon files of another folder, or those of a menu's copy.
    void LoadIcoFrom(const IconSource& source);
    // The icon files that the last loading used, as it read them, handed over: the copy of the
    // menu is written from them, so that the share is not asked for them twice, and they are not
    // held beyond that.
    IconFiles takeIconFilesUsed() { return std::exchange(used_, {}); }
    // Writes every node's picture into the icon folder. The tree is locked meanwhile.
    void btnSaveIcoClick();

private:
    // The content of the icon file of that name, none when there is no such file; `path` is set
    // to where the file lies, for the error that names it.
    using IconFileReader = std::function<std::optional<std::string>(const std::string& name, std::string& path)>;

    void loadWith(const IconFileReader& read);
    // Loads the named icon file into `working`, false when there is none.
    bool iconFile(const IconFileReader& read, const std::string& name, std::string& path, ui::Icon& working);
    bool pictureOf(const MenuNode& node, const IconFileReader& read, std::string& path, ui::Icon& working);

    MenuContext& window_;
    IconFiles used_;
};

} // namespace kv
