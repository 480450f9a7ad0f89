#pragma once
// The one rule that hides a menu item, as a walk that the prune, the marks of the hidden items and
// the answer to "Почему скрыт?" share: a node whose condition does not hold goes with its whole
// subtree, untested; any other node goes when it is left without children and is not available.

#include "menu_tree.h"

#include <unordered_set>

namespace kv {

// The walk handles each node after its whole subtree, as a recursion would, but keeps its place
// in the tree itself so that a menu nested arbitrarily deep cannot exhaust the stack. It walks
// `first` and each sibling after it, or `first` alone when `onlyFirst`. A node whose condition
// does not hold is handed to `takeOutWhole` on the way down, before anything under it is tested.
// `keepsChild` tells whether a node is still left with a child; `takeOut` takes out one that is
// not and is not available (right after its test), `leftEmpty` hears of a node that stays,
// available, without any of its children. `Node` is MenuNode, or const MenuNode for a walk that
// only looks.
template <typename Node, typename Holds, typename Test, typename KeepsChild, typename TakeOut, typename TakeOutWhole,
          typename LeftEmpty>
void WalkUnavailable(Node* first, bool onlyFirst, Holds holds, Test test, KeepsChild keepsChild, TakeOut takeOut,
                     TakeOutWhole takeOutWhole, LeftEmpty leftEmpty) {
    if (!first)
        return;
    Node* const chainParent = first->parent();
    Node* node = first;
    bool descend = true;
    while (node) {
        Node* const next = onlyFirst && node == first ? nullptr : node->nextSibling(); // taken before any removal
        Node* const parent = node->parent();
        if (descend && !holds(*node)) {
            takeOutWhole(*node);
        } else if (descend && node->hasChildren()) {
            node = node->firstChild();
            continue;
        } else {
            const bool available = test(*node);
            const bool childless = !keepsChild(*node);
            if (childless && !available)
                takeOut(*node);
            else if (childless && node->hasChildren())
                leftEmpty(*node);
        }
        if (next) {
            node = next;
            descend = true;
        } else {
            node = parent == chainParent ? nullptr : parent;
            descend = false;
        }
    }
}

// `keepsChild` for a walk that leaves the tree whole and notes what goes in `gone`: a node is
// left without children when every child of it is gone.
inline bool KeepsChildOutside(const MenuNode& node, const std::unordered_set<const MenuNode*>& gone) {
    for (const MenuNode* child = node.firstChild(); child; child = child->nextSibling())
        if (!gone.count(child))
            return true;
    return false;
}

} // namespace kv
