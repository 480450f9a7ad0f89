#pragma once
// Whether two trees hold the same menu: the same items, with the same records, in the same
// places. Pictures, expanded groups and the selection play no part.

#include "menu_tree.h"

namespace kv {

bool SameMenu(const MenuTree& a, const MenuTree& b);

} // namespace kv
