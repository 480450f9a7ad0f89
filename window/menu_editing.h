#pragma once
// The editing commands of a main window: change, add, add as child and delete an item through the
// item editor, and the four moves. They change the tree in memory only; saving is elsewhere.

#include "core/menu_tree.h"
#include "core/my_run.h"
#include "menu_context.h"

#include <optional>

namespace kv {

class MenuEditing {
public:
    // Every command is refused while the tree is locked: the walks that hold the lock let
    // messages run, and the commands they bring must not change the tree under them.
    explicit MenuEditing(MenuContext& window) : window_(window) {}

    // 1 changes the current item, 2 adds an item after its siblings, 3 adds a child item. The
    // tree is locked while the item editor is open.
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
    void showRecord(MenuNode& node, const std::optional<TMyRun>& confirmed);
    void moveCurrent(void (*move)(MenuTree& tree, MenuNode& current));

    MenuContext& window_;
};

} // namespace kv
