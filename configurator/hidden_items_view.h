#pragma once
// "Показать скрытые" of test mode: the items that the menu of this computer leaves out stay in the
// tree, under their groups, greyed, so that the administrator sees what is hidden and where. Off
// by default and for the session only; setup mode knows nothing of it.

#include "core/availability.h"
#include "ui/tree_view.h"
#include "window/refresh.h"

namespace kv {

class HiddenItemsView : private UnavailableMarks {
public:
    HiddenItemsView(ui::TreeView& tv1, MenuRefresh& refresh) : tv1_(tv1), refresh_(refresh) {}

    bool shown() const { return refresh_.markInsteadOfPruning != nullptr; }
    // Switches the view and refreshes the tree in it.
    void toggle();
    // Back to the plain test view, without a refresh: for leaving test mode, whose own refresh
    // follows.
    void switchOff() { refresh_.markInsteadOfPruning = nullptr; }

private:
    void mark(MenuNode& node) override { tv1_.setGreyed(node, true); }
    // A group all of whose items are hidden is greyed too; an item that stays with hidden items
    // under it can still be started and is not.
    void markEmptied(MenuNode& node) override {
        if (IsGroup(node))
            tv1_.setGreyed(node, true);
    }
    static bool IsGroup(const MenuNode& node) { return node.data().Command.empty(); }

    ui::TreeView& tv1_;
    MenuRefresh& refresh_;
};

} // namespace kv
