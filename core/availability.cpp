#include "availability.h"

#include "cp1251.h"
#include "errors.h"
#include "expand.h"
#include "tree_walk.h"
#include "unavailable_walk.h"

#include <optional>
#include <unordered_set>
#include <utility>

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

// The test of the walk: a failure while testing shows "Ошибка проверки пути:" with the expanded
// command and counts as missing.
Availability TestReporting(const TMyRun& run, const AvailabilityContext& context) {
    Availability found = TestAvailability(run, context);
    if (found.result == Availability::Result::TestFailed)
        context.message(std::string("Ошибка проверки пути:"_cp) + found.expanded);
    return found;
}

void StoreCheckPath(TMyRun& run, Availability& found) {
    if (found.expandedPathCheck)
        run.PathCheck = std::move(*found.expandedPathCheck);
}

} // namespace

Availability TestAvailability(const TMyRun& run, const AvailabilityContext& context) {
    using Result = Availability::Result;
    if (run.Command.empty())
        return {};
    std::string command;
    std::optional<std::string> check;
    try {
        command = ExpandEnvVars(run.Command, context.environment);
        if (!Exists(context.files, command))
            return {Result::CommandNotFound, run.Command, std::move(command), {}};
        if (run.PathCheck.empty())
            return {Result::Available, run.Command, std::move(command), {}};
        check = ExpandEnvVars(run.PathCheck, context.environment);
        const Result result = Exists(context.files, *check) ? Result::Available : Result::CheckPathNotFound;
        return {result, run.PathCheck, *check, std::move(check)};
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        return {Result::TestFailed, run.Command, command, check};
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
    Availability found = TestReporting(run, context);
    StoreCheckPath(run, found);
    return found.available();
}

void PruneUnavailable(MenuTree& tree, MenuNode* first, const AvailabilityContext& context) {
    const auto takeOut = [&](MenuNode& node) { RemoveNode(tree, node, context.message); };
    WalkUnavailable(
        first, false, [&](const MenuNode& node) { return TestCondition(node.data(), context).shown; },
        [&](MenuNode& node) { return IsAvailable(node.data(), context); },
        [](const MenuNode& node) { return node.hasChildren(); }, takeOut, takeOut, [](MenuNode&) {});
}

void MarkUnavailable(MenuNode* first, const AvailabilityContext& context, UnavailableMarks& marks) {
    std::unordered_set<const MenuNode*> marked;
    const auto mark = [&](MenuNode& node) {
        marked.insert(&node);
        marks.mark(node);
    };
    const auto keepsChild = [&marked](const MenuNode& node) { return KeepsChildOutside(node, marked); };
    WalkUnavailable(
        first, false, [&](const MenuNode& node) { return TestCondition(node.data(), context).shown; },
        [&](MenuNode& node) {
            // A node that goes keeps its check path as written: the administrator asks about the
            // item as the menu file holds it.
            Availability found = TestReporting(node.data(), context);
            const bool available = found.available();
            if (available || keepsChild(node))
                StoreCheckPath(node.data(), found);
            return available;
        },
        keepsChild, mark,
        [&](MenuNode& node) {
            mark(node);
            WalkSiblingsAndDescendants(node.firstChild(), [&](MenuNode& inside, std::size_t) { mark(inside); });
        },
        [&marks](MenuNode& node) { marks.markEmptied(node); });
}

} // namespace kv
