#pragma once
// The editing commands of a main window: change, add, add as child and delete an item through the
// item editor, and the four moves. They change the tree in memory only; saving is elsewhere.

#include "core/menu_tree.h"
#include "ui/application.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"

#include <functional>

namespace kv {

class MenuEditing {
public:
    // `treeLocked` is true while the icon files are being written: that walk lets the window
    // paint between nodes, so every command that would change the tree is refused meanwhile.
    MenuEditing(ui::TreeView& tv1, ui::StatusBar& stat1, ui::Application& app, std::function<bool()> treeLocked);

    // 1 changes the current item, 2 adds an item after its siblings, 3 adds a child item.
    void WorkNode(int mode);
    void btnChangeClick() { WorkNode(1); }
    void btnAddClick() { WorkNode(2); }
    void btnaddChildClick() { WorkNode(3); }
    void btnDeleteClick();
    void btnUpClick();
    void btnDownClick();
    void btnRightClick();
    void btnLeftClick();

private:
    // The node on which the editor's result is shown, or none when the command stops before.
    MenuNode* nodeToEdit(int mode);
    void showRecord(MenuNode& node);
    void moveCurrent(void (*move)(MenuTree& tree, MenuNode& current));

    ui::TreeView& tv1_;
    ui::StatusBar& stat1_;
    ui::Application& app_;
    std::function<bool()> treeLocked_;
};

} // namespace kv
