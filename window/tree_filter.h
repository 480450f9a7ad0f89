#pragma once
// Type-to-find in the menu tree: the characters typed make a filter, and the tree shows only the
// items whose caption holds it, with the groups above them opened. The menu itself is never
// filtered: while a filter stands, the whole tree waits here and the tree on screen is a copy of
// what matches, so that clearing the filter brings the whole tree back as it was.

#include "core/menu_tree.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace kv {

class TreeFilter {
public:
    TreeFilter(ui::TreeView& tv1, ui::StatusBar& stat1) : tv1_(tv1), stat1_(stat1) {}

    bool active() const { return !text_.empty(); }
    const std::string& text() const { return text_; }
    // The whole menu: the tree kept aside while a filter stands, else the tree on screen.
    const MenuTree& wholeMenu() const { return active() ? whole_ : tv1_.tree(); }

    // One more character at the end of the filter; the first match becomes current.
    void add(char character);
    // The last character off; a filter made empty is cleared.
    void shorten();
    // The whole tree back, with its groups open or closed as before and the current match, if
    // any, still current. Nothing happens without a filter.
    void clear();
    // The whole tree back with no node current and the status line left alone: for a window
    // that goes out of sight, to come back without the search of its last showing.
    void drop();
    // The current node moves to the next match down (+1) or up (-1); it stays at the last one.
    void step(int direction);
    // A refresh put a whole new menu into the tree: the filter stands over the new menu.
    void menuReloaded();
    // A refresh found the menu as it was and left the tree alone: the status line shows the
    // filter again.
    void menuKept();
    // A refresh that cleared the tree stopped before the new menu was whole: the filter ends
    // with the whole tree it kept aside, whose pictures went with the old menu. The tree and
    // the status line stay as the refresh left them.
    void menuLost();

private:
    // The tree on screen becomes the whole tree's copy, kept here.
    void keepWholeTree();
    void showMatches();
    // The whole tree back, the node current that was current on screen.
    void showWholeTree();
    // The whole tree back on screen, and the copy there of `current`.
    MenuNode* restoreWholeTree(const MenuNode* current);
    void forgetWholeTree();
    void showText();

    ui::TreeView& tv1_;
    ui::StatusBar& stat1_;
    std::string text_;
    // The whole tree while a filter stands, unseen.
    MenuTree whole_;
    // The node of the whole tree that each node on screen copies, by the screen's pre-order.
    std::vector<const MenuNode*> originals_;
    // The nodes of the whole tree that were greyed on screen, greyed again wherever they are shown.
    std::unordered_set<const MenuNode*> greyedInWhole_;
    // The node that was current when the filter began.
    const MenuNode* currentBefore_ = nullptr;
};

} // namespace kv
