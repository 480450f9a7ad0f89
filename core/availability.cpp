#include "availability.h"

#include "cp1251.h"
#include "errors.h"
#include "expand.h"

namespace kv {
namespace {

bool Exists(FileSystem& files, const std::string& path) {
    return files.fileExists(path) || files.folderExists(path);
}

void RemoveNode(MenuTree& tree, MenuNode& node, const MessageSink& message) {
    try {
        tree.remove(node);
    } catch (...) {
        message(std::string("Ошибка удаления узла"_cp));
    }
}

} // namespace

bool IsAvailable(TMyRun& run, const AvailabilityContext& context) {
    if (run.Command.empty())
        return true;
    std::string command;
    try {
        command = ExpandEnvVars(run.Command, context.environment);
        if (!Exists(context.files, command))
            return false;
        if (run.PathCheck.empty())
            return true;
        run.PathCheck = ExpandEnvVars(run.PathCheck, context.environment);
        return Exists(context.files, run.PathCheck);
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        context.message(std::string("Ошибка проверки пути:"_cp) + command);
        return false;
    }
}

// The walk handles each node after its whole subtree, as a recursion would, but keeps its place
// in the tree itself so that a menu nested arbitrarily deep cannot exhaust the stack.
void PruneUnavailable(MenuTree& tree, MenuNode* first, const AvailabilityContext& context) {
    if (!first)
        return;
    MenuNode* const chainParent = first->parent();
    MenuNode* node = first;
    bool descend = true;
    while (node) {
        if (descend && node->hasChildren()) {
            node = node->firstChild();
            continue;
        }
        const bool available = IsAvailable(node->data(), context);
        MenuNode* const next = node->nextSibling(); // taken before any removal
        MenuNode* const parent = node->parent();
        if (!node->hasChildren() && !available)
            RemoveNode(tree, *node, context.message);
        if (next) {
            node = next;
            descend = true;
        } else {
            node = parent == chainParent ? nullptr : parent;
            descend = false;
        }
    }
}

} // namespace kv
