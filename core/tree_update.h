#pragma once
#include "core/menu_tree.h"

namespace kv {

// Brackets a bulk change of the tree, so that the control on screen is drawn once at the end,
// also when an error stops the change part-way.
class TreeUpdate {
public:
    explicit TreeUpdate(MenuTree& tree) : tree_(tree) { tree_.beginUpdate(); }
    ~TreeUpdate() { tree_.endUpdate(); }
    TreeUpdate(const TreeUpdate&) = delete;
    TreeUpdate& operator=(const TreeUpdate&) = delete;

private:
    MenuTree& tree_;
};

} // namespace kv
