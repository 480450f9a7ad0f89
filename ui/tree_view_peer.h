#pragma once
// What a tree view asks of its peer beyond what every control does: to follow the model through
// its notifications, and to tell which node lies under a point of the control.

#include "control.h"
#include "core/menu_tree.h"

namespace kv::ui {

class TreeViewPeer : public virtual ControlPeer, public TreeObserver {
public:
    // The node at a point of the control, or none.
    virtual MenuNode* nodeAt(int x, int y) const = 0;
};

} // namespace kv::ui
