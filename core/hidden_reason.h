#pragma once
// Why the refresh outside setup mode takes a node out of the tree or keeps it, for the
// administrator who asks about one item: the availability test's own answer, found without
// changing the tree or its records.

#include "availability.h"
#include "condition.h"
#include "menu_tree.h"

namespace kv {

struct HiddenReason {
    // The walk would take the node out.
    bool hidden = false;
    // The node, or the nearest of its groups, whose condition does not hold and takes it out with
    // everything under it; none when conditions keep it. Its verdict beside it.
    const MenuNode* hiddenByCondition = nullptr;
    ConditionVerdict condition;
    // The node has children and the walk would take every one of them out.
    bool childrenHidden = false;
    // The node's own test; not made when a condition hides it.
    Availability own;
};

// The walk's verdict on `node` and its subtree, as PruneUnavailable would reach it: a node goes
// with its subtree when its own condition or one of its groups' does not hold, and otherwise when
// it is left without children and is not available. Asks the file system and the identity what
// the walk asks, and shows no message.
HiddenReason ExplainHidden(const MenuNode& node, const AvailabilityContext& context);

} // namespace kv
