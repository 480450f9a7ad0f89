/*
 * Looks up a record's expanded command and check path in the file system and turns the answers
 * into changes of the menu tree. The work has two halves: FindUnavailable only reads the tree and
 * returns a list of steps, then PruneFound removes nodes by that list or MarkFound marks them. The
 * steps hold plain node pointers, so the nodes they name must still exist when the list is carried
 * out. Expanded check paths travel inside the steps and reach the records only in the second half.
 */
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

// The folder is asked about only when no file has that name, which spares a second lookup on a
// slow share.
bool Exists(FileSystem& files, const std::string& path) {
    return files.fileExists(path) || files.folderExists(path);
}

// An error is turned into a message here, so one node that cannot be removed does not stop the
// steps after it.
void RemoveNode(MenuTree& tree, MenuNode& node, const MessageSink& message) {
    try {
        tree.remove(node);
    } catch (...) {
        message(std::string("Ошибка удаления узла"_cp));
    }
}

// A failure while testing shows "Ошибка проверки пути:" with the expanded command and counts as
// missing.
void Report(const Availability& found, const MessageSink& message) {
    if (found.result == Availability::Result::TestFailed)
        message(std::string("Ошибка проверки пути:"_cp) + found.expanded);
}

Availability TestReporting(const TMyRun& run, const AvailabilityContext& context) {
    Availability found = TestAvailability(run, context);
    Report(found, context.message);
    return found;
}

// Moves the text out of `found`, so it can be stored once. When the command was missing, the test
// never got to the check path and the record keeps it as written.
void StoreCheckPath(TMyRun& run, Availability& found) {
    if (found.expandedPathCheck)
        run.PathCheck = std::move(*found.expandedPathCheck);
}

} // namespace

Availability TestAvailability(const TMyRun& run, const AvailabilityContext& context) {
    using Result = Availability::Result;
    // A default Availability says Available, so a group passes here without its check path being
    // looked at.
    if (run.Command.empty())
        return {};
    // Both live outside the try block so that the handler can return how far the test got:
    // `command` is still empty if its own expansion threw, and filled if the lookup after it did.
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
        // Braced initialisers run from left to right, so the copy of `*check` is made before
        // `check` is moved away.
        return {result, run.PathCheck, *check, std::move(check)};
    } catch (const CallAbandoned&) {
        // Has to come before the catch-all, which would record an abandoned call as a failed test
        // and let the walk go on.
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
        // The exception does not tell which term was being asked, so the whole condition is
        // quoted.
        return {false, run.Condition, std::string("не удалось узнать, кто и где запускает меню"_cp)};
    }
}

bool IsAvailable(TMyRun& run, const AvailabilityContext& context) {
    Availability found = TestReporting(run, context);
    // Happens for an unavailable item too: a check path that names nothing is still replaced by
    // its expansion.
    StoreCheckPath(run, found);
    return found.available();
}

UnavailableSteps FindUnavailable(MenuNode* first, const AvailabilityContext& context) {
    using Kind = UnavailableStep::Kind;
    UnavailableSteps steps;
    // The nodes that go, as far as a parent's test asks whether a child of it stays.
    std::unordered_set<const MenuNode*> gone;
    // The tree stays whole during the search, so `gone` stands in for the removals. For a subtree
    // that goes whole only its top node is entered.
    const auto goes = [&](Kind kind, MenuNode& node) {
        gone.insert(&node);
        steps.push_back({kind, &node, {}, false});
    };
    WalkUnavailable(
        first, false, [&](const MenuNode& node) { return TestCondition(node.data(), context).shown; },
        [&](MenuNode& node) {
            Availability found = TestAvailability(node.data(), context);
            const bool available = found.available();
            // Whether a child stays is recorded now, because `gone` does not outlive this function
            // and MarkFound needs the answer.
            steps.push_back({Kind::Tested, &node, std::move(found), KeepsChildOutside(node, gone)});
            return available;
        },
        [&gone](const MenuNode& node) { return KeepsChildOutside(node, gone); },
        [&](MenuNode& node) { goes(Kind::TakeOut, node); }, [&](MenuNode& node) { goes(Kind::TakeOutWhole, node); },
        [&](MenuNode& node) {
            steps.push_back({Kind::LeftEmpty, &node, {}, true});
        });
    return steps;
}

void PruneFound(MenuTree& tree, UnavailableSteps steps, const MessageSink& message) {
    for (UnavailableStep& step : steps) {
        switch (step.kind) {
        case UnavailableStep::Kind::Tested:
            Report(step.found, message);
            // Uses the node itself, so a node's Tested step must come before the step that removes
            // it.
            StoreCheckPath(step.node->data(), step.found);
            break;
        case UnavailableStep::Kind::TakeOut:
        case UnavailableStep::Kind::TakeOutWhole:
            RemoveNode(tree, *step.node, message);
            break;
        case UnavailableStep::Kind::LeftEmpty:
            break;
        }
    }
}

void PruneUnavailable(MenuTree& tree, MenuNode* first, const AvailabilityContext& context) {
    // The whole list is built before the first removal, so an exception that leaves the search
    // leaves the tree as it was.
    PruneFound(tree, FindUnavailable(first, context), context.message);
}

void MarkFound(UnavailableSteps steps, UnavailableMarks& marks, const MessageSink& message) {
    for (UnavailableStep& step : steps) {
        switch (step.kind) {
        case UnavailableStep::Kind::Tested:
            Report(step.found, message);
            // A node that goes keeps its check path as written: the administrator asks about the
            // item as the menu file holds it.
            if (step.found.available() || step.keepsChild)
                StoreCheckPath(step.node->data(), step.found);
            break;
        case UnavailableStep::Kind::TakeOut:
            marks.mark(*step.node);
            break;
        case UnavailableStep::Kind::TakeOutWhole:
            marks.mark(*step.node);
            // Nodes under a failed condition were not tested and have no steps of their own, so
            // they are marked from here.
            WalkSiblingsAndDescendants(step.node->firstChild(),
                                       [&marks](MenuNode& inside, std::size_t) { marks.mark(inside); });
            break;
        case UnavailableStep::Kind::LeftEmpty:
            marks.markEmptied(*step.node);
            break;
        }
    }
}

void MarkUnavailable(MenuNode* first, const AvailabilityContext& context, UnavailableMarks& marks) {
    MarkFound(FindUnavailable(first, context), marks, context.message);
}

} // namespace kv
