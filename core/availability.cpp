#include "availability.h"

#include "cp1251.h"
#include "errors.h"
#include "expand.h"

#include <unordered_set>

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

// The walk handles each node after its whole subtree, as a recursion would, but keeps its place
// in the tree itself so that a menu nested arbitrarily deep cannot exhaust the stack. A node whose
// condition does not hold is handed to `takeOutWhole` on the way down, before anything under it is
// tested. `keepsChild` tells whether a node is still left with a child; `takeOut` takes out one
// that is not and is not available (right after its test), `leftEmpty` hears of a node that
// stays, available, without any of its children.
template <typename Holds, typename Test, typename KeepsChild, typename TakeOut, typename TakeOutWhole,
          typename LeftEmpty>
void WalkUnavailable(MenuNode* first, Holds holds, Test test, KeepsChild keepsChild, TakeOut takeOut,
                     TakeOutWhole takeOutWhole, LeftEmpty leftEmpty) {
    if (!first)
        return;
    MenuNode* const chainParent = first->parent();
    MenuNode* node = first;
    bool descend = true;
    while (node) {
        MenuNode* const next = node->nextSibling(); // taken before any removal
        MenuNode* const parent = node->parent();
        if (descend && !holds(*node)) {
            takeOutWhole(*node);
        } else if (descend && node->hasChildren()) {
            node = node->firstChild();
            continue;
        } else {
            const bool available = test(*node);
            const bool childless = !keepsChild(*node);
            if (childless && !available)
                takeOut(*node);
            else if (childless && node->hasChildren())
                leftEmpty(*node);
        }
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

ConditionVerdict TestCondition(const TMyRun& run, const AvailabilityContext& context) {
    try {
        return EvaluateCondition(run.Condition, context.identity);
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        return {false, run.Condition, std::string("не удалось узнать, кто и где запускает меню"_cp)};
    }
}

bool IsAvailable(TMyRun& run, const AvailabilityContext& context) {
    const Availability found = TestAvailability(run, context);
    if (found.result == Availability::Result::TestFailed)
        context.message(std::string("Ошибка проверки пути:"_cp) + found.expanded);
    return found.available();
}

void PruneUnavailable(MenuTree& tree, MenuNode* first, const AvailabilityContext& context) {
    const auto takeOut = [&](MenuNode& node) { RemoveNode(tree, node, context.message); };
    WalkUnavailable(
        first, [&](const MenuNode& node) { return TestCondition(node.data(), context).shown; },
        [&](MenuNode& node) { return IsAvailable(node.data(), context); },
        [](const MenuNode& node) { return node.hasChildren(); }, takeOut, takeOut, [](MenuNode&) {});
}

void MarkUnavailable(MenuNode* first, const AvailabilityContext& context, UnavailableMarks& marks) {
    // What this walk has marked: a node counts as left without children when all of its are.
    std::unordered_set<const MenuNode*> marked;
    const auto mark = [&](MenuNode& node) {
        marked.insert(&node);
        marks.mark(node);
    };
    // A marked node keeps its check path as written, which the test may have replaced with its
    // expansion: the administrator asks about the item as the menu file holds it.
    std::string writtenCheck;
    WalkUnavailable(
        first, [&](const MenuNode& node) { return TestCondition(node.data(), context).shown; },
        [&](MenuNode& node) {
            writtenCheck = node.data().PathCheck;
            return IsAvailable(node.data(), context);
        },
        [&marked](const MenuNode& node) {
            for (const MenuNode* child = node.firstChild(); child; child = child->nextSibling())
                if (!marked.count(child))
                    return true;
            return false;
        },
        [&](MenuNode& node) {
            node.data().PathCheck = writtenCheck;
            mark(node);
        },
        [&](MenuNode& node) {
            const MenuNode* after = nullptr; // the first node after the subtree in pre-order
            for (const MenuNode* up = &node; up && !after; up = up->parent())
                after = up->nextSibling();
            for (MenuNode* inside = &node; inside != after; inside = inside->next())
                mark(*inside);
        },
        [&marks](MenuNode& node) { marks.markEmptied(node); });
}

} // namespace kv
