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
    // that the share is not asked for them twice. Without, none is held beyond its picture. From
    // a folder, the icon files that `kept` holds as they still are there are read from it.
    //
    // A loading asks each question once: the icon folder is listed once, and only the icon
    // files in it are opened; each icon file and each program's icon is read once, whatever the
    // number of nodes that show it. The file calls go to the refresh's worker as one piece.
    void LoadIcoFrom(const IconSource& source, IconFiles* used = nullptr, KeptIconFiles* kept = nullptr);
    // Makes the tree's pictures anew at `pixels` by `pixels` (IconPixelsAt of the new density),
    // for a window that moved to a screen of another density: every node keeps its picture, and
    // the icon files and programs are not read again. Loadings and savings after it work at
    // that size; the pictures of one under way, made at the size it began with, are made anew
    // at this one as the list takes them.
    void setImageSize(int pixels);
    // Writes every node's picture into the icon folder. The tree is locked meanwhile; what the
    // messages that run meanwhile bring runs once it has ended. Given during a refresh, it waits
    // for the refresh to end.
    void btnSaveIcoClick();

private:
    // An icon file as a loading read it: where it lies, for the error that names it, its content
    // and the stamp that the folder's listing gave it.
    struct ReadIcon {
        std::string path;
        std::string content;
        std::optional<FileStamp> stamp;
    };
    // The icon file of that name, none when there is no such file.
    using IconFileReader = std::function<std::optional<ReadIcon>(const std::string& name)>;
    struct Gathered;

    // Reads what the pictures need, in the order of the nodes, then gives them their pictures.
    void loadWith(const IconFileReader& read, IconFiles* used);
    Gathered gather(const IconFileReader& read, int pixels);

    // The saving itself, which holds the lock.
    void save();

    MenuContext& window_;
};

} // namespace kv
