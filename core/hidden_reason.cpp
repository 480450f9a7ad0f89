#include "hidden_reason.h"

#include <vector>

namespace kv {
namespace {

Availability TestCopy(const MenuNode& node, const AvailabilityContext& context) {
    TMyRun copy = node.data(); // the test stores the expanded check path back
    return TestAvailability(copy, context);
}

bool WouldBeHidden(const MenuNode& node, const AvailabilityContext& context);

// Every child is tested, as the walk tests every node, also after one was found to stay.
bool AllChildrenHidden(const MenuNode& node, const AvailabilityContext& context) {
    bool all = true;
    for (const MenuNode* child = node.firstChild(); child; child = child->nextSibling())
        all = WouldBeHidden(*child, context) && all;
    return all;
}

// Recursive: the reader bounds a menu's depth (kMaxMenuDepth), so the stack is never deep.
bool WouldBeHidden(const MenuNode& node, const AvailabilityContext& context) {
    if (!TestCondition(node.data(), context).shown)
        return true;
    const bool childless = !node.hasChildren() || AllChildrenHidden(node, context);
    return !TestCopy(node, context).available() && childless;
}

} // namespace

HiddenReason ExplainHidden(const MenuNode& node, const AvailabilityContext& context) {
    HiddenReason reason;
    // The walk meets the groups first: the outermost one whose condition fails decides.
    std::vector<const MenuNode*> path;
    for (const MenuNode* up = &node; up; up = up->parent())
        path.push_back(up);
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
        ConditionVerdict verdict = TestCondition((*at)->data(), context);
        if (!verdict.shown) {
            reason.hidden = true;
            reason.hiddenByCondition = *at;
            reason.condition = std::move(verdict);
            return reason;
        }
        if (*at == &node)
            reason.condition = std::move(verdict);
    }
    reason.childrenHidden = node.hasChildren() && AllChildrenHidden(node, context);
    reason.own = TestCopy(node, context);
    reason.hidden = !reason.own.available() && (!node.hasChildren() || reason.childrenHidden);
    return reason;
}

} // namespace kv
