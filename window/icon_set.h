#pragma once
// The icon set: every node's picture loaded from its icon file, its program or the standard icon,
// and the pictures written back as icon files ("Сохранить иконки").

#include "icon_file_name.h"
#include "menu_context.h"

#include <string>
#include <vector>

namespace kv {

class IconSet {
public:
    explicit IconSet(MenuContext& window) : window_(window) {}

    // Gives every node its picture, with progress in the status line and the gauge.
    void LoadIco() { LoadIcoFrom(IconFolderOf(window_.settings.MenuPath)); }
    // The same with the icon files of another folder (that of a menu's copy).
    void LoadIcoFrom(const std::string& iconFolder);
    // The icon files that the last loading used, named within their folder.
    const std::vector<std::string>& iconFilesUsed() const { return used_; }
    // Writes every node's picture into the icon folder. The tree is locked meanwhile.
    void btnSaveIcoClick();

private:
    // An icon file read and decoded where the refresh waits for its file calls.
    ui::Icon loadIconFile(const std::string& path);
    bool pictureOf(const MenuNode& node, const std::string& iconFolder, std::string& path, ui::Icon& working);

    MenuContext& window_;
    std::vector<std::string> used_;
};

} // namespace kv
