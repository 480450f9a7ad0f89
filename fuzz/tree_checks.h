#pragma once
// What every menu tree must satisfy, however it was built, and its content in a form that two
// trees can be compared by.

#include "core/menu_tree.h"

#include <string>
#include <vector>

namespace kv::fuzz {

struct FlatNode {
    int level;
    std::string caption;
    TMyRun data;
    bool operator==(const FlatNode&) const = default;
};

// Walks the tree by its links, checks that the links agree with each other, with next(), with
// count() and with the index lookups, and returns the nodes in pre-order.
std::vector<FlatNode> CheckTree(const MenuTree& tree);

} // namespace kv::fuzz
