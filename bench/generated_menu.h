#pragma once
// Large menus made up in memory, shaped like those that administrators keep: departments with
// groups of programs, Cyrillic names, commands under %ProgramFiles% and on file servers, and
// about 120 bytes of "menu.ini" per item.

#include "core/menu_tree.h"

#include <cstddef>
#include <string>

namespace kv::bench {

enum class ItemNames {
    // The same programs under the same names, numbered 1 to 12, in every group, as most menus
    // have them.
    PerGroup,
    // Every program under a name of its own, numbered through the whole menu, so that an icon
    // file, which is named after a caption, stands for one item.
    PerMenu,
};

// Adds `items` nodes to the empty tree; the same count always gives the same menu.
void BuildMenu(MenuTree& tree, std::size_t items, ItemNames names = ItemNames::PerGroup);

// "menu.ini" of such a menu as the configurator saves it: the items and "Count" in GLOBAL.
std::string MenuText(std::size_t items);
std::string MenuText(const MenuTree& tree);

// Orders of items that only a hand-edited "menu.ini" has, where an item lands inside the pre-order
// or below a node off the path to the last item.
enum class HandEditedOrder {
    // Two roots, then every item under the first of them.
    UnderFirstOfTwoRoots,
    // A chain of nested groups, then items hung in turn under its top and under its bottom.
    AlternatingDepths,
};

// The "menu.ini" of MenuText(items) with its items hung in that order: the same sections, keys and
// texts but for "parentIndex", so that only the order tells the two readings apart.
std::string HandEditedMenuText(std::size_t items, HandEditedOrder order);

} // namespace kv::bench
