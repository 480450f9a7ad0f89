#pragma once
// The icon set: every node's picture loaded from its icon file, its program or the standard icon,
// and the pictures written back as icon files ("Сохранить иконки").

#include "menu_context.h"

#include <string>

namespace kv {

class IconSet {
public:
    explicit IconSet(MenuContext& window) : window_(window) {}

    // Gives every node its picture, with progress in the status line and the gauge.
    void LoadIco();
    // Writes every node's picture into the icon folder. The tree is locked meanwhile.
    void btnSaveIcoClick();

private:
    // An icon file read and decoded where the refresh waits for its file calls.
    ui::Icon loadIconFile(const std::string& path);
    bool pictureOf(const MenuNode& node, const std::string& iconFolder, std::string& path, ui::Icon& working);

    MenuContext& window_;
};

} // namespace kv
