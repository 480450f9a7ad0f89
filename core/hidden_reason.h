#pragma once
// Why the refresh outside setup mode takes a node out of the tree or keeps it, for the
// administrator who asks about one item: the availability test's own answer, found without
// changing the tree or its records.

#include "availability.h"
#include "menu_tree.h"

namespace kv {

struct HiddenReason {
    // The walk would take the node out.
    bool hidden = false;
    // The node has children and the walk would take every one of them out.
    bool childrenHidden = false;
    // The node's own test, on a copy of its record.
    Availability own;
};

// The walk's verdict on `node` and its subtree, as PruneUnavailable would reach it: a node goes
// when it is left without children and is not available. Asks the file system what the walk
// asks, and shows no message.
HiddenReason ExplainHidden(const MenuNode& node, const AvailabilityContext& context);

} // namespace kv
