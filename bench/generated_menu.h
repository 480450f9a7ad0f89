#pragma once
// Large menus made up in memory, shaped like those that administrators keep: departments with
// groups of programs, Cyrillic names, commands under %ProgramFiles% and on file servers, and
// about 120 bytes of "menu.ini" per item.

#include "core/menu_tree.h"

#include <cstddef>
#include <string>

namespace kv::bench {

// Adds `items` nodes to the empty tree; the same count always gives the same menu.
void BuildMenu(MenuTree& tree, std::size_t items);

// "menu.ini" of such a menu as the configurator saves it: the items and "Count" in GLOBAL.
std::string MenuText(std::size_t items);

} // namespace kv::bench
