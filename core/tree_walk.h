#pragma once
// The walk that the writers and indexes of the menu share: a node, each sibling after it and all
// their descendants, in pre-order, without recursion, so that no depth of menu can exhaust the
// stack.

#include "menu_tree.h"

#include <cstddef>

namespace kv {

// Calls visit(node, depth) for every node of the walk; depth counts the levels below `first`'s.
template <typename Node, typename Visit> void WalkSiblingsAndDescendants(Node* first, Visit&& visit) {
    if (!first)
        return;
    const MenuNode* const chainParent = first->parent();
    std::size_t depth = 0;
    for (Node* node = first; node;) {
        visit(*node, depth);
        if (node->firstChild()) {
            node = node->firstChild();
            ++depth;
            continue;
        }
        while (node && !node->nextSibling()) {
            node = node->parent() == chainParent ? nullptr : node->parent();
            --depth;
        }
        if (node)
            node = node->nextSibling();
    }
}

} // namespace kv
