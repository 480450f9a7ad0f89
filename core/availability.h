#pragma once
// Which items this computer can start, and the walk that takes the others out of the tree.

#include "environment.h"
#include "file_system.h"
#include "menu_tree.h"
#include "sinks.h"

namespace kv {

struct AvailabilityContext {
    FileSystem& files;
    const EnvLookup& environment;
    const MessageSink& message;
};

// A group is always available; an item when its expanded command names an existing file or
// folder and its check path is empty or, expanded and stored back, names one too. A failure
// while testing shows "Ошибка проверки пути:" with the expanded command and counts as missing.
bool IsAvailable(TMyRun& run, const AvailabilityContext& context);

// For `first` and each sibling after it, subtree first: removes every node that is left without
// children and is not available. Groups stay, also when they are left empty.
void PruneUnavailable(MenuTree& tree, MenuNode* first, const AvailabilityContext& context);

} // namespace kv
