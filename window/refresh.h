#pragma once
// The refresh ("Обновить", the launcher's timer, every switch of mode): the menu file read again
// into the tree, pruned outside setup mode, with its icons.

#include "core/ini_image.h"
#include "icon_set.h"
#include "menu_context.h"
#include "menu_program.h"
#include "tree_rebuild.h"

#include <optional>
#include <string>

namespace kv {

class MenuRefresh : public TreeRebuild {
public:
    MenuRefresh(MenuContext& window, MenuProgram& program, IconSet& icons);

    // A refresh that would begin while the tree is locked is dropped.
    void Load2();
    void ClearMenuTree() override;
    void LoadIco() override { icons_.LoadIco(); }

private:
    // The steps of a refresh that went ahead.
    void rebuild();
    // The menu file in memory, or none when it cannot be reached or read (the status line or a
    // message says so, and the tree stays as it was).
    std::optional<IniImage> openMenuFile(const std::string& path);

    MenuContext& window_;
    MenuProgram& program_;
    IconSet& icons_;
};

} // namespace kv
