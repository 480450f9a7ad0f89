#include "same_menu.h"

namespace kv {

bool SameMenu(const MenuTree& a, const MenuTree& b) {
    // In pre-order, whether each node has a first child and a next sibling fixes the shape of
    // the forest, so one walk over both answers in linear time.
    const MenuNode* x = a.firstNode();
    const MenuNode* y = b.firstNode();
    for (; x && y; x = x->next(), y = y->next()) {
        if (x->caption() != y->caption() || !(x->data() == y->data()) || x->hasChildren() != y->hasChildren() ||
            (x->nextSibling() == nullptr) != (y->nextSibling() == nullptr))
            return false;
    }
    return x == nullptr && y == nullptr;
}

} // namespace kv
