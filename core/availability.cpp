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

bool ShowsAChild(const MenuNode& node, const UnavailableMarks& marks) {
    for (const MenuNode* child = node.firstChild(); child; child = child->nextSibling())
        if (!marks.marked(*child))
            return true;
    return false;
}

// The walk handles each node after its whole subtree, as a recursion would, but keeps its place
// in the tree itself so that a menu nested arbitrarily deep cannot exhaust the stack. `keepsChild`
// tells whether a node is still left with a child; `takeOut` takes out one that is not and is not
// available (right after its test), `leftEmpty` hears of a node that stays, available, without any
// of its children.
template <typename Test, typename KeepsChild, typename TakeOut, typename LeftEmpty>
void WalkUnavailable(MenuNode* first, Test test, KeepsChild keepsChild, TakeOut takeOut, LeftEmpty leftEmpty) {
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
        const bool available = test(*node);
        MenuNode* const next = node->nextSibling(); // taken before any removal
        MenuNode* const parent = node->parent();
        const bool childless = !keepsChild(*node);
        if (childless && !available)
            takeOut(*node);
        else if (childless && node->hasChildren())
            leftEmpty(*node);
        if (next) {
            node = next;
            descend = true;
        } else {
            node = parent == chainParent ? nullptr : parent;
            descend = false;
        }
    }
}

} // namespace

Availability TestAvailability(TMyRun& run, const AvailabilityContext& context) {
    using Result = Availability::Result;
    if (run.Command.empty())
        return {};
    std::string command;
    try {
        command = ExpandEnvVars(run.Command, context.environment);
        if (!Exists(context.files, command))
            return {Result::CommandNotFound, run.Command, command};
        if (run.PathCheck.empty())
            return {Result::Available, run.Command, command};
        std::string written = run.PathCheck;
        run.PathCheck = ExpandEnvVars(run.PathCheck, context.environment);
        const Result result = Exists(context.files, run.PathCheck) ? Result::Available : Result::CheckPathNotFound;
        return {result, std::move(written), run.PathCheck};
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        return {Result::TestFailed, run.Command, command};
    }
}

bool IsAvailable(TMyRun& run, const AvailabilityContext& context) {
    const Availability found = TestAvailability(run, context);
    if (found.result == Availability::Result::TestFailed)
        context.message(std::string("Ошибка проверки пути:"_cp) + found.expanded);
    return found.available();
}

void PruneUnavailable(MenuTree& tree, MenuNode* first, const AvailabilityContext& context) {
    WalkUnavailable(
        first, [&](MenuNode& node) { return IsAvailable(node.data(), context); },
        [](const MenuNode& node) { return node.hasChildren(); },
        [&](MenuNode& node) { RemoveNode(tree, node, context.message); }, [](MenuNode&) {});
}

void MarkUnavailable(MenuNode* first, const AvailabilityContext& context, UnavailableMarks& marks) {
    // A marked node keeps its check path as written, which the test may have replaced with its
    // expansion: the administrator asks about the item as the menu file holds it.
    std::string writtenCheck;
    WalkUnavailable(
        first,
        [&](MenuNode& node) {
            writtenCheck = node.data().PathCheck;
            return IsAvailable(node.data(), context);
        },
        [&marks](const MenuNode& node) { return ShowsAChild(node, marks); },
        [&](MenuNode& node) {
            node.data().PathCheck = writtenCheck;
            marks.mark(node);
        },
        [&marks](MenuNode& node) { marks.markEmptied(node); });
}

} // namespace kv
