#pragma once
// "start.txt", the older list form of the menu: five lines per node in pre-order (level, name,
// command, parameters, check path).

#include "menu_tree.h"
#include "sinks.h"

#include <string>
#include <vector>

namespace kv {

// Appends the five lines of `node`, its following siblings and all their descendants.
void SaveNodesToList(std::vector<std::string>& lines, const MenuNode* node);

// Adds an entry for every five lines to the tree, hanging each by its level relative to the entry
// before it, and tells `status` each name. A level that is not a whole number stops with
// ConvertError, an incomplete last entry with ListIndexError; the entries before stay.
void ReadListEntries(const std::vector<std::string>& lines, MenuTree& tree, const StatusSink& status);

} // namespace kv
