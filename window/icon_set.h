#pragma once
// The icon set: every node's picture loaded from its icon file, its program or the standard icon,
// and the pictures written back as icon files ("Сохранить иконки").

#include "icon_file_name.h"
#include "icon_files.h"
#include "menu_context.h"

#include <functional>
#include <optional>
#include <string>

namespace kv {

class IconSet {
public:
    explicit IconSet(MenuContext& window) : window_(window) {}

    // Gives every node its picture, with progress in the status line and the gauge.
    void LoadIco() { LoadIcoFrom(IconFolderOf(window_.settings.MenuPath)); }
    // The same with the icon files of another folder, or those of a menu's copy. With `used`, the
    // icon files that it used go there as it read them: the menu's copy is written from them, so
    // that the share is not asked for them twice. Without, none is held beyond its picture.
    void LoadIcoFrom(const IconSource& source, IconFiles* used = nullptr);
    // Makes the tree's pictures anew at `pixels` by `pixels` (IconPixelsAt of the new density),
    // for a window that moved to a screen of another density: every node keeps its picture, and
    // the icon files and programs are not read again. Loadings and savings after it, and one
    // under way, work at that size.
    void setImageSize(int pixels);
    // Writes every node's picture into the icon folder. The tree is locked meanwhile; what the
    // messages that run meanwhile bring runs once it has ended. Given during a refresh, it waits
    // for the refresh to end.
    void btnSaveIcoClick();

private:
    // The content of the icon file of that name, none when there is no such file; `path` is set
    // to where the file lies, for the error that names it.
    using IconFileReader = std::function<std::optional<std::string>(const std::string& name, std::string& path)>;
    // Where a loading takes its icon files, and where it keeps those it used, when anywhere.
    struct Reading {
        const IconFileReader& read;
        IconFiles* used;
    };

    void loadWith(const Reading& reading);
    // Loads the named icon file into `working`, false when there is none.
    bool iconFile(const Reading& reading, const std::string& name, std::string& path, ui::Icon& working);
    bool pictureOf(const MenuNode& node, const Reading& reading, std::string& path, ui::Icon& working);

    // The saving itself, which holds the lock.
    void save();

    MenuContext& window_;
};

} // namespace kv
