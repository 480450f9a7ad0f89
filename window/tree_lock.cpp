#include "tree_lock.h"

#include "ui/application.h"

#include <algorithm>
#include <utility>

namespace kv {

bool TreeLock::keepsBack(Command command, const void* kind) {
    if (!locked())
        return false;
    if (editing_)
        return true;
    const bool waiting =
        kind && std::any_of(kept_.begin(), kept_.end(), [kind](const Kept& kept) { return kept.kind == kind; });
    if (!waiting)
        kept_.push_back({std::move(command), kind});
    return true;
}

void TreeLock::runKeptCommands(const ui::Application& application) {
    // A command run here may run a walk, which ends by coming here again: this loop goes on.
    if (running_)
        return;
    const ScopedFlag running(running_);
    while (!kept_.empty()) {
        if (application.terminated()) {
            kept_.clear();
            return;
        }
        const Command command = std::move(kept_.front().command);
        kept_.pop_front();
        try {
            command();
        } catch (...) {
            application.reportException(std::current_exception());
        }
    }
}

} // namespace kv
