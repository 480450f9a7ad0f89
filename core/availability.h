#pragma once
// Which items this computer can start, and the walk that takes the others out of the tree.

#include "condition.h"
#include "environment.h"
#include "file_system.h"
#include "identity.h"
#include "menu_tree.h"
#include "sinks.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

struct AvailabilityContext {
    FileSystem& files;
    const EnvLookup& environment;
    const MessageSink& message;
    // What the items' conditions ask; asked only for an item that has one.
    Identity& identity;
};

// What the test of one record found, and on which path.
struct Availability {
    enum class Result {
        Available,
        CommandNotFound,   // the expanded command names no file and no folder
        CheckPathNotFound, // the command exists, the expanded check path names nothing
        TestFailed,        // a test raised an error
    };
    Result result = Result::Available;
    // The path of the result as written in the record and after expansion: the check path for
    // CheckPathNotFound, the command otherwise (empty for a group). For TestFailed the expanded
    // text is as far as the expansion got.
    std::string written;
    std::string expanded;
    // The check path after its expansion, once the test got that far: the walk stores it back
    // into the record of a node that stays.
    std::optional<std::string> expandedPathCheck;
    bool available() const { return result == Result::Available; }
};

// A group is always available; an item when its expanded command names an existing file or
// folder and its check path is empty or, expanded, names one too. Changes nothing.
Availability TestAvailability(const TMyRun& run, const AvailabilityContext& context);

// The same test for the walk: a failure while testing shows "Ошибка проверки пути:" with the
// expanded command and counts as missing; the expanded check path is stored back into the record.
bool IsAvailable(TMyRun& run, const AvailabilityContext& context);

// The verdict of the record's condition; an empty one shows the item and asks nothing. An error
// of the identity counts as a condition that could not be told, and hides the item.
ConditionVerdict TestCondition(const TMyRun& run, const AvailabilityContext& context);

// One step of the walk over the tree, in the walk's order: a node tested, with what its test found
// and whether a child of it stays, or a node that goes (alone, or with its whole subtree by its
// condition), or one that stays available without its children.
struct UnavailableStep {
    enum class Kind { Tested, TakeOut, TakeOutWhole, LeftEmpty };
    Kind kind;
    MenuNode* node;
    Availability found;
    bool keepsChild = false;
};
using UnavailableSteps = std::vector<UnavailableStep>;

// The walk of PruneUnavailable and MarkUnavailable with its tests alone: it changes nothing and
// tells nothing (`context.message` is not used), so that the tests, which may wait for a share,
// can run away from the thread that owns the tree, and the steps be taken there afterwards in the
// same order, with the same messages.
UnavailableSteps FindUnavailable(MenuNode* first, const AvailabilityContext& context);
// What PruneUnavailable does with the steps found.
void PruneFound(MenuTree& tree, UnavailableSteps steps, const MessageSink& message);

// For `first` and each sibling after it: a node whose condition does not hold goes with its whole
// subtree, which is not tested at all, since nothing under it is meant for this user and
// computer; of the others, subtree first, every node that is left without children and is not
// available goes. Groups stay, also when they are left empty.
void PruneUnavailable(MenuTree& tree, MenuNode* first, const AvailabilityContext& context);

// Where the nodes that the walk would take out are kept marked instead.
class UnavailableMarks {
public:
    // Every node that the walk would take out, each node of a subtree that goes by its
    // condition included.
    virtual void mark(MenuNode& node) = 0;
    // A node that stays, being available, although every child of it is marked.
    virtual void markEmptied(MenuNode& node) = 0;

protected:
    ~UnavailableMarks() = default;
};

// The same walk, with the same tests, messages and stored check paths, that leaves the tree whole
// and marks the nodes PruneUnavailable would remove: a node counts as left without children when
// every child of it is marked. A marked node keeps its check path as written.
void MarkUnavailable(MenuNode* first, const AvailabilityContext& context, UnavailableMarks& marks);
// What MarkUnavailable does with the steps found.
void MarkFound(UnavailableSteps steps, UnavailableMarks& marks, const MessageSink& message);

} // namespace kv
