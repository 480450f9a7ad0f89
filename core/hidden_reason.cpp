#include "hidden_reason.h"

#include "unavailable_walk.h"

#include <unordered_set>
#include <vector>

namespace kv {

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
    // The prune's own walk over the node's subtree, noting what it would take out; the node's
    // condition holds, as found above.
    std::unordered_set<const MenuNode*> gone;
    const auto takeOut = [&gone](const MenuNode& taken) { gone.insert(&taken); };
    WalkUnavailable(
        &node, true,
        [&](const MenuNode& walked) { return &walked == &node || TestCondition(walked.data(), context).shown; },
        [&](const MenuNode& walked) {
            Availability found = TestAvailability(walked.data(), context);
            const bool available = found.available();
            if (&walked == &node)
                reason.own = std::move(found);
            return available;
        },
        [&gone](const MenuNode& walked) { return KeepsChildOutside(walked, gone); }, takeOut, takeOut,
        [](const MenuNode&) {});
    reason.childrenHidden = node.hasChildren() && !KeepsChildOutside(node, gone);
    reason.hidden = gone.count(&node) > 0;
    return reason;
}

} // namespace kv
