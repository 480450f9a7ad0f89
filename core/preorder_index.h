#pragma once
// The nodes of a menu being read, by absolute index, for "parentIndex". In a file written by the
// saver every item lands at the end of the pre-order, below a node of the path from the last root
// to the last node (the spine): then the index is a plain array that grows by one entry. The
// first item of a hand-edited file that hangs below a node off the spine may land inside the
// pre-order; from then on the index keeps the pre-order as tokens (core/preorder_tokens.h),
// where every lookup and every added node costs O(log n) whatever the order of the items.

#include "menu_tree.h"
#include "preorder_tokens.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kv {

class PreorderIndex {
public:
    struct Place {
        MenuNode& node;
        std::size_t level;
        std::size_t number; // the node's place in the order of adding
    };

    // Room for the nodes of a menu of that many items, taken at once.
    explicit PreorderIndex(std::size_t items);

    // The node at an absolute index of the nodes added so far; InvalidIndexError outside them.
    Place at(long long index) const;

    // Tells the index of a node just added to the tree as the last root, or as the last child of
    // the node at `parent`.
    void addedRoot(MenuNode& node);
    void addedChild(MenuNode& node, const Place& parent);

private:
    void add(MenuNode& node, std::size_t level);

    // By the order of adding, which is the pre-order for as long as there are no tokens.
    std::vector<MenuNode*> nodes_;
    std::vector<std::size_t> levels_;
    std::vector<std::size_t> spine_;
    std::optional<PreorderTokens> tokens_;
};

} // namespace kv
