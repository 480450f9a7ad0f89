/*
 * Checks how a menu is fitted to one computer: whether a single item can be used there, and which
 * nodes of a tree are removed, marked or explained as hidden. A Checker plays the computer, and
 * its file system logs the tests in order, so cases fix which tests run as well as the verdict.
 * Trees are built from a short text, given conditions by caption, walked, and compared as text
 * again. The marking and explaining tests also prune a twin tree, because all three must agree on
 * what is hidden. One test works on real folders.
 */
#include "core/availability.h"

#include "core/cp1251.h"
#include "core/hidden_reason.h"
#include "fixtures.h"
#include "tests/common/fake_identity.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kv {
namespace {

using test::Build;
using test::FakeFileSystem;
using test::Find;
using test::Shape;

using Lines = std::vector<std::string>;

// The expected messages are in Windows-1251, the encoding of the messages themselves. This one is
// followed by the expanded command; the one for a failed removal stands alone.
const std::string kCheckFailed("Ошибка проверки пути:"_cp);
const std::string kRemoveFailed("Ошибка удаления узла"_cp);

// A fake file system, a fixed environment and the messages shown, for one check or walk.
struct Checker {
    // Holds the files and folders that exist, the log of tests in "calls", and a "before" hook
    // that can throw to play a failing device.
    FakeFileSystem files;
    std::map<std::string, std::string> variables{{"SystemRoot", "C:\\Windows"}, {"APPS", "D:\\Apps"}};
    Lines messages;
    // An unknown name gives an empty string, so "%NOSUCHVAR%\x.exe" turns into "\x.exe". The
    // lambda holds this object's address, so a copy of a Checker would still read the variables of
    // the one it was copied from.
    EnvLookup environment = [this](const std::string& name) {
        const auto it = variables.find(name);
        return it == variables.end() ? std::string() : it->second;
    };
    MessageSink message = [this](const std::string& text) { messages.push_back(text); };
    // In the group "buh", on the computer PC-01.
    test::FakeIdentity identity = [] {
        test::FakeIdentity who;
        who.userGroups = {"buh"};
        return who;
    }();
    // Must stay the last member: members are initialised in the order of declaration, and this one
    // is built from the four above it.
    AvailabilityContext context{files, environment, message, identity};
};

// The command is tested as a file, then as a folder if no such file exists. The check path follows
// in the same way, but only once the command is found. An empty command means a group, which needs
// no test.
TEST(IsAvailable, FollowsTheRuleAndTestsInItsOrder) {
    struct Case {
        const char* name;
        TMyRun run;
        Lines files, folders;
        bool available;
        // The check path is rewritten as soon as it is looked at, whatever the result:
        // "%APPS%\none" becomes "D:\Apps\none" although the item is unavailable. For a group or a
        // missing command it keeps its variables.
        std::string pathCheckAfter;
        // The full log in order, so a needless test fails the case as surely as a forgotten one.
        Lines calls;
    } cases[] = {
        {"a group is available and its check path untouched",
         {"G", "", "", "%APPS%\\none"},
         {},
         {},
         true,
         "%APPS%\\none",
         {}},
        {"an existing file",
         {"E", "%SystemRoot%\\notepad.exe", "", ""},
         {"C:\\Windows\\notepad.exe"},
         {},
         true,
         "",
         {"fileExists C:\\Windows\\notepad.exe"}},
        {"an existing folder, tested after the file test",
         {"F", "%APPS%", "", ""},
         {},
         {"D:\\Apps"},
         true,
         "",
         {"fileExists D:\\Apps", "folderExists D:\\Apps"}},
        {"a missing command; the check path is not looked at",
         {"M", "x.exe", "", "%APPS%"},
         {},
         {"D:\\Apps"},
         false,
         "%APPS%",
         {"fileExists x.exe", "folderExists x.exe"}},
        {"an existing check path is stored expanded",
         {"C", "a.exe", "", "%APPS%\\data"},
         {"a.exe"},
         {"D:\\Apps\\data"},
         true,
         "D:\\Apps\\data",
         {"fileExists a.exe", "fileExists D:\\Apps\\data", "folderExists D:\\Apps\\data"}},
        {"a missing check path is stored expanded too",
         {"C", "a.exe", "", "%APPS%\\none"},
         {"a.exe"},
         {},
         false,
         "D:\\Apps\\none",
         {"fileExists a.exe", "fileExists D:\\Apps\\none", "folderExists D:\\Apps\\none"}},
        {"a check path naming a file",
         {"C", "a.exe", "", "b.dll"},
         {"a.exe", "b.dll"},
         {},
         true,
         "b.dll",
         {"fileExists a.exe", "fileExists b.dll"}},
        {"an unset variable vanishes",
         {"U", "%NOSUCHVAR%\\x.exe", "", ""},
         {"x.exe"},
         {},
         false,
         "",
         {"fileExists \\x.exe", "folderExists \\x.exe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Checker for each case, so that files, messages and the log of calls start empty.
        Checker check;
        for (const auto& f : c.files)
            check.files.files[f] = "";
        check.files.folders.insert(c.folders.begin(), c.folders.end());
        // IsAvailable may rewrite the check path, so it works on a copy and the case keeps the
        // original to compare with.
        TMyRun run = c.run;
        EXPECT_EQ(IsAvailable(run, check.context), c.available);
        EXPECT_EQ(run.PathCheck, c.pathCheckAfter);
        EXPECT_EQ(run.Command, c.run.Command); // tested expanded, kept as written
        EXPECT_EQ(run.Params, c.run.Params);
        EXPECT_EQ(check.files.calls, c.calls);
        EXPECT_TRUE(check.messages.empty());
    }
}

// Each of the four possible tests fails in turn. The exception must not leave IsAvailable: it
// becomes one message and the answer "not available".
TEST(IsAvailable, AFailingTestShowsTheExpandedCommandAndCountsAsMissing) {
    for (const char* failing : {"fileExists D:\\Apps\\a.exe", "folderExists D:\\Apps\\a.exe", "fileExists C:\\check",
                                "folderExists C:\\check"}) {
        SCOPED_TRACE(failing);
        Checker check;
        // Runs ahead of each file system test and throws on the one that the loop has picked,
        // matched in the form used by the log, such as "folderExists C:\check".
        check.files.before = [&](std::string_view operation, const std::string& path) {
            if (std::string(operation) + " " + path == failing)
                throw std::runtime_error("device not ready");
        };
        TMyRun run{"A", "%APPS%\\a.exe", "", "C:\\check"};
        // The check path is reached only if the command is found. So when the failing test is one
        // on "C:\check", the command's file has to exist; when it is one on the command, the file
        // stays absent, or the folder test would never run.
        const bool commandIsAFile = std::string_view(failing).find("a.exe") == std::string_view::npos;
        if (commandIsAFile)
            check.files.files["D:\\Apps\\a.exe"] = "";
        EXPECT_FALSE(IsAvailable(run, check.context));
        // The message names the command even when it was the test of "C:\check" that failed.
        EXPECT_EQ(check.messages, Lines{kCheckFailed + "D:\\Apps\\a.exe"});
    }
}

// TestAvailability applies the same rule as IsAvailable but hands the expanded check path back in
// its result, so a caller can ask without altering the menu.
TEST(TestAvailability, LeavesTheRecordAsWrittenAndReturnsTheExpandedCheckPath) {
    struct Case {
        const char* name;
        TMyRun run;
        Lines files;
        Availability::Result result;
        // Has no value when the check path was not looked at, either because it is empty or
        // because the command is missing already.
        std::optional<std::string> expandedPathCheck;
    } cases[] = {
        {"a check path found",
         {"C", "a.exe", "", "%APPS%\\data"},
         {"a.exe", "D:\\Apps\\data"},
         Availability::Result::Available,
         "D:\\Apps\\data"},
        {"a check path missing",
         {"C", "a.exe", "", "%APPS%\\none"},
         {"a.exe"},
         Availability::Result::CheckPathNotFound,
         "D:\\Apps\\none"},
        {"no check path", {"C", "a.exe", "", ""}, {"a.exe"}, Availability::Result::Available, std::nullopt},
        {"a missing command: the check path is not reached",
         {"M", "x.exe", "", "%APPS%"},
         {},
         Availability::Result::CommandNotFound,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Checker check;
        for (const auto& f : c.files)
            check.files.files[f] = "";
        TMyRun run = c.run;
        const Availability found = TestAvailability(run, check.context);
        EXPECT_EQ(found.result, c.result);
        EXPECT_EQ(found.expandedPathCheck, c.expandedPathCheck);
        // This is the difference from IsAvailable, which would leave "D:\Apps\data" here in place
        // of "%APPS%\data".
        EXPECT_EQ(run.PathCheck, c.run.PathCheck);
    }
}

// Files present for the walks below; a node is available when its command is one of them.
void Present(Checker& check, std::initializer_list<const char*> commands) {
    // The names must be given expanded, since the variables are replaced before the file system is
    // asked: "D:\Apps\o.exe" serves an item written as "%APPS%\o.exe".
    for (const char* c : commands)
        check.files.files[c] = "";
}

// A node goes when it has a command that is missing and no children are left under it. Removing a
// child can thus make its parent removable, so the verdict on a parent has to wait for its
// subtree.
TEST(PruneUnavailable, RemovesChildlessItemsThatAreMissingAndKeepsGroups) {
    struct Case {
        const char* name;
        // In this notation braces hold the command, then the parameters and the check path after
        // bars, and round brackets hold the children. A node without braces has no command and is
        // a group.
        const char* tree;
        std::initializer_list<const char*> present;
        // In the deep case R goes first, which leaves Q childless and then P; all three commands
        // are missing. G has no command, so the chain of removals stops there and the result is
        // "G,S".
        const char* after;
    } cases[] = {
        {"empty tree", "", {}, ""},
        {"existing item stays, missing one goes", "A{a.exe},B{b.exe}", {"a.exe"}, "A"},
        {"two neighbours removed, none skipped", "A{x},B{y},C{z},D{d.exe}", {"d.exe"}, "D"},
        {"a group of missing items stays empty", "G(A{x},B{y}),H{h.exe}", {"h.exe"}, "G,H"},
        {"nested groups without commands stay", "G(H(I),J),K", {}, "G(H(I),J),K"},
        {"an item with children stays whatever its command", "P{x}(A{a.exe},B{y})", {"a.exe"}, "P(A)"},
        {"an item left without children goes", "P{x}(A{y},B{z})", {}, ""},
        {"an available item left without children stays", "P{p.exe}(A{y})", {"p.exe"}, "P"},
        {"deep: emptied chain of items goes up to the group", "G(P{x}(Q{y}(R{z}))),S{s.exe}", {"s.exe"}, "G,S"},
        {"the last of several siblings", "A{a.exe},B{b.exe},C{c}", {"a.exe", "b.exe"}, "A,B"},
        {"mixed",
         "T(E{%SystemRoot%\\notepad.exe},F{f}),M{m}(N{n},O{%APPS%\\o.exe}),Z",
         {"C:\\Windows\\notepad.exe", "D:\\Apps\\o.exe"},
         "T(E),M(O),Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Checker check;
        Present(check, c.present);
        MenuTree tree;
        Build(tree, c.tree);
        // The walk removes nodes while it moves along the siblings, so it must find its next node
        // before the current one goes. The case with three missing neighbours would show a skipped
        // one.
        PruneUnavailable(tree, tree.firstNode(), check.context);
        EXPECT_EQ(Shape(tree), c.after);
        EXPECT_TRUE(test::Consistent(tree));
        EXPECT_TRUE(check.messages.empty());
        EXPECT_TRUE(check.identity.asked.empty()); // no item has a condition
    }
}

// The conditions of a walk's tree, by caption.
using Conditions = std::map<std::string, std::string>;

// Call it after Build, as it writes into existing nodes. Captions serve as keys, so a caption with
// a condition should occur once in its tree.
void SetConditions(MenuTree& tree, const Conditions& conditions) {
    for (const auto& [caption, condition] : conditions)
        Find(tree, caption).data().Condition = condition;
}

// The list of calls matters as much as the tree left over: a node shut out by its condition must
// not cause a file test, for itself or for what lies under it.
struct ConditionWalkCase {
    const char* name;
    const char* tree;
    Conditions conditions;
    std::initializer_list<const char*> present;
    const char* after;
    Lines calls;
};

// In the case with check paths, A passes its condition and costs three tests, the last two on the
// missing "C:\none". B fails its condition and costs none. C and D cost two each, which makes the
// seven calls. "group BUH" matches the user's group "buh", so case does not count in group names.
const ConditionWalkCase kConditionWalks[] = {
    {"an item whose condition fails goes as one whose check fails",
     "A{a.exe},B{a.exe},C{c.exe}",
     {{"B", "group sklad"}},
     {"a.exe"},
     "A",
     {"fileExists a.exe", "fileExists c.exe", "folderExists c.exe"}},
    {"an item whose condition holds is tested as before",
     "A{a.exe},B{b.exe}",
     {{"A", "group buh"}, {"B", "group BUH"}},
     {"a.exe"},
     "A",
     {"fileExists a.exe", "fileExists b.exe", "folderExists b.exe"}},
    {"a condition and a check path must both hold",
     "A{a.exe||C:\\none},B{a.exe||C:\\chk},C{a.exe||C:\\chk},D{a.exe||C:\\chk}",
     {{"A", "group buh"}, {"B", "not group buh"}, {"C", "group buh and computer PC-*"}},
     {"a.exe", "C:\\chk"},
     "C,D",
     {"fileExists a.exe", "fileExists C:\\none", "folderExists C:\\none", "fileExists a.exe", "fileExists C:\\chk",
      "fileExists a.exe", "fileExists C:\\chk"}},
    {"a group whose condition fails goes with its items, untested",
     "G(A{a.exe},B{a.exe}),H{a.exe}",
     {{"G", "group sklad"}},
     {"a.exe"},
     "H",
     {"fileExists a.exe"}},
    {"an item with children whose condition fails goes with them",
     "P{a.exe}(A{a.exe}),Q{a.exe}",
     {{"P", "computer KASSA-*"}},
     {"a.exe"},
     "Q",
     {"fileExists a.exe"}},
    {"a group left empty by conditions stays, as one left empty by checks",
     "G(A{a.exe},B{b.exe}),H{a.exe}",
     {{"A", "group sklad"}},
     {"a.exe"},
     "G,H",
     {"fileExists b.exe", "folderExists b.exe", "fileExists a.exe"}},
    {"an item left without children by conditions goes when it is missing",
     "P{p.exe}(A{a.exe}),Q{q.exe}(B{a.exe})",
     {{"A", "group sklad"}, {"B", "group sklad"}},
     {"q.exe"},
     "Q",
     {"fileExists p.exe", "folderExists p.exe", "fileExists q.exe"}},
    {"a condition that cannot be read hides its item and its subtree",
     "A{a.exe},G(B{a.exe}),C{a.exe}",
     {{"A", "group (buh"}, {"G", "windows 95"}},
     {"a.exe"},
     "C",
     {"fileExists a.exe"}},
    {"a hidden group inside a kept one",
     "G(H(A{a.exe}),B{a.exe})",
     {{"G", "group buh"}, {"H", "64bit and remote"}},
     {"a.exe"},
     "G(B)",
     {"fileExists a.exe"}},
};

TEST(PruneUnavailable, TakesOutWhatConditionsExcludeWithTheirSubtreesAndTestsNothingUnderThem) {
    for (const auto& c : kConditionWalks) {
        SCOPED_TRACE(c.name);
        Checker check;
        Present(check, c.present);
        MenuTree tree;
        Build(tree, c.tree);
        SetConditions(tree, c.conditions);
        // Conditions are decided on the way down, before the children, while the file tests come
        // on the way up. That is why a failing group takes its items along untested, yet an item
        // emptied by conditions is still tested itself.
        PruneUnavailable(tree, tree.firstNode(), check.context);
        EXPECT_EQ(Shape(tree), c.after);
        EXPECT_EQ(check.files.calls, c.calls);
        EXPECT_TRUE(test::Consistent(tree));
        // A condition that cannot be read, such as "group (buh", hides its item without a message.
        EXPECT_TRUE(check.messages.empty());
    }
}

// B asks for a group and meets the exception, so it is hidden. C has a condition too, but it asks
// for the computer's name, which this identity still answers, so C stays beside A.
TEST(PruneUnavailable, AnIdentityThatFailsHidesTheItemsWithConditionsOnly) {
    struct FailingIdentity : test::FakeIdentity {
        Membership userInGroup(const std::string&) override { throw std::runtime_error("no controller"); }
    };
    Checker check;
    FailingIdentity failing;
    // The Checker's own context is tied to its working identity, so the failing one needs a
    // context of its own over the same files and messages.
    const AvailabilityContext context{check.files, check.environment, check.message, failing};
    Present(check, {"a.exe"});
    MenuTree tree;
    Build(tree, "A{a.exe},B{a.exe},C{a.exe}");
    SetConditions(tree, {{"B", "group buh"}, {"C", "computer PC-01"}});
    PruneUnavailable(tree, tree.firstNode(), context);
    EXPECT_EQ(Shape(tree), "A,C");
    EXPECT_TRUE(check.messages.empty());
}

// Conditions are looked at from the outermost group inwards, and the first that fails is the one
// reported. If none fails, the item's own file test and its remaining children decide.
TEST(ExplainHidden, NamesTheConditionThatDecidedOrTheTestAsBefore) {
    struct Case {
        const char* name;
        const char* tree;
        Conditions conditions;
        const char* asked;
        bool hidden;
        const char* hiddenBy; // the caption of the node whose condition hides, or ""
        // The deciding part of the condition as written, with what was found for it in the next
        // field. Both are filled for a condition that holds as well, and are empty in the cases
        // where no condition applies to the asked node.
        const char* part;
        const char* found;
        // The outcome of the item's own test, apart from any condition. An item can be hidden by a
        // condition while this says Available, so it must not be read as the verdict.
        Availability::Result own;
    } cases[] = {
        {"its own condition",
         "A{a.exe}",
         {{"A", "group sklad"}},
         "A",
         true,
         "A",
         "group sklad",
         "пользователь не в группе",
         Availability::Result::Available},
        {"a group's condition before its own",
         "G(H(A{a.exe}))",
         {{"G", "computer KASSA-*"}, {"H", "group sklad"}, {"A", "group sklad"}},
         "A",
         true,
         "G",
         "computer KASSA-*",
         "имя компьютера «PC-01»",
         Availability::Result::Available},
        {"the inner group's condition",
         "G(H(A{a.exe}))",
         {{"G", "group buh"}, {"H", "not group buh"}},
         "A",
         true,
         "H",
         "not group buh",
         "пользователь в группе",
         Availability::Result::Available},
        {"a condition that holds leaves the test to decide",
         "A{x.exe}",
         {{"A", "group buh"}},
         "A",
         true,
         "",
         "group buh",
         "пользователь в группе",
         Availability::Result::CommandNotFound},
        {"shown",
         "A{a.exe}",
         {{"A", "group buh"}},
         "A",
         false,
         "",
         "group buh",
         "пользователь в группе",
         Availability::Result::Available},
        {"a group whose items conditions hide stays",
         "G(A{a.exe})",
         {{"A", "group sklad"}},
         "G",
         false,
         "",
         "",
         "",
         Availability::Result::Available},
        {"an item whose children conditions hide goes when it is missing",
         "P{x.exe}(A{a.exe})",
         {{"A", "group sklad"}},
         "P",
         true,
         "",
         "",
         "",
         Availability::Result::CommandNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Checker check;
        Present(check, {"a.exe"});
        MenuTree tree;
        Build(tree, c.tree);
        SetConditions(tree, c.conditions);
        const HiddenReason reason = ExplainHidden(Find(tree, c.asked), check.context);
        EXPECT_EQ(reason.hidden, c.hidden);
        // The pointer is null when no condition hides the node, and an empty caption stands for
        // that in the table.
        EXPECT_EQ(reason.hiddenByCondition ? reason.hiddenByCondition->caption() : std::string(), c.hiddenBy);
        EXPECT_EQ(reason.condition.part, c.part);
        EXPECT_EQ(Cp1251ToUtf8(reason.condition.found), c.found);
        EXPECT_EQ(reason.own.result, c.own);
        // The verdict is the walk's.
        MenuTree pruned;
        // The prune removes nodes, so it gets its own tree and Checker, made from the same text,
        // conditions and files. Whatever it does, the explanation above must have foretold it for
        // the asked node.
        Build(pruned, c.tree);
        SetConditions(pruned, c.conditions);
        Checker pruning;
        Present(pruning, {"a.exe"});
        PruneUnavailable(pruned, pruned.firstNode(), pruning.context);
        bool kept = false;
        // Goes through the whole remaining tree, since the asked node may lie inside groups.
        for (const MenuNode* n = pruned.firstNode(); n; n = n->next())
            kept = kept || n->caption() == c.asked;
        EXPECT_EQ(!kept, c.hidden);
    }
}

// D is tested between C1 and C2, because C2 has to wait for its subtree. A found file costs one
// call and a missing one two, the folder test being the second.
TEST(PruneUnavailable, HandlesEachSubtreeBeforeItsNodeAndEveryNodeOnce) {
    Checker check;
    Present(check, {"c1", "c2"});
    MenuTree tree;
    Build(tree, "P{p}(C1{c1},C2{c2}(D{d})),Q{q}");
    PruneUnavailable(tree, tree.firstNode(), check.context);
    // The node with children is tested too, after its subtree; its missing command does not remove it.
    EXPECT_EQ(check.files.calls, (Lines{"fileExists c1", "fileExists d", "folderExists d", "fileExists c2",
                                        "fileExists p", "folderExists p", "fileExists q", "folderExists q"}));
    // C2 loses D but stays, as its own command exists. P stays because of its two children, and Q
    // has neither a command that exists nor children.
    EXPECT_EQ(Shape(tree), "P(C1,C2)");
}

// The walk covers the given node, the siblings after it and their subtrees. Starting at B it takes
// out X, B and C. A comes earlier in the chain, and P and Q lie above it, so they stay untested
// although their commands are missing too.
TEST(PruneUnavailable, WalksOnlyTheChainThatItIsGiven) {
    Checker check;
    MenuTree tree;
    Build(tree, "P{p}(A{a},B{b}(X{x}),C{c}),Q{q}");
    PruneUnavailable(tree, &Find(tree, "B"), check.context);
    EXPECT_EQ(Shape(tree), "P(A),Q");
    EXPECT_EQ(check.files.calls, (Lines{"fileExists x", "folderExists x", "fileExists b", "folderExists b",
                                        "fileExists c", "folderExists c"}));
    PruneUnavailable(tree, nullptr, check.context); // nothing at all
    EXPECT_EQ(Shape(tree), "P(A),Q");
}

TEST(PruneUnavailable, StoresCheckPathsExpandedOnlyWhereTheRuleLooksAtThem) {
    Checker check;
    // The second path is present as a plain file, which is enough for a check path: a file or a
    // folder will do.
    Present(check, {"C:\\Windows\\notepad.exe", "C:\\Windows\\system32"});
    MenuTree tree;
    // M is kept by its child K although its command is missing. A node that stays in the tree can
    // therefore still have a check path with variables in it.
    Build(tree, "G{|/x|%SystemRoot%\\g}(E{%SystemRoot%\\notepad.exe||%SystemRoot%\\system32}),"
                "M{missing.exe||%SystemRoot%\\m}(K{%SystemRoot%\\notepad.exe})");
    PruneUnavailable(tree, tree.firstNode(), check.context);
    EXPECT_EQ(Shape(tree), "G(E),M(K)");
    EXPECT_EQ(Find(tree, "G").data().PathCheck, "%SystemRoot%\\g");         // a group: not examined
    EXPECT_EQ(Find(tree, "E").data().PathCheck, "C:\\Windows\\system32");   // expanded and kept
    EXPECT_EQ(Find(tree, "E").data().Command, "%SystemRoot%\\notepad.exe"); // as read
    EXPECT_EQ(Find(tree, "M").data().PathCheck, "%SystemRoot%\\m");         // its command is missing
}

// Two kinds of failure are mixed here: a file test that throws and a view that fails when told of
// a removal. Neither may stop the walk.
TEST(PruneUnavailable, ReportsFailuresAndGoesOn) {
    Checker check;
    Present(check, {"ok.exe"});
    // Fails file tests on paths with "bad" in them, which are the command of A and the check path
    // of C.
    check.files.before = [](std::string_view operation, const std::string& path) {
        if (operation == "fileExists" && path.find("bad") != std::string::npos)
            throw std::runtime_error("network path not found");
    };
    MenuTree tree;
    Build(tree, "A{%APPS%\\bad.exe},B{ok.exe},C{ok.exe||\\\\bad\\share},D{x},E{ok.exe}");
    test::RecordingObserver view;
    // Makes the observer fail on each removal. The nodes must leave the tree all the same, so only
    // B and E remain.
    view.failOn = "removing";
    tree.setObserver(&view);
    PruneUnavailable(tree, tree.firstNode(), check.context);
    EXPECT_EQ(Shape(tree), "B,E");
    // A gives two messages, one for the test and one for the removal. C gives two as well, the
    // first naming its command "ok.exe" and not the share that failed. D is simply missing, so it
    // gives only the removal message.
    EXPECT_EQ(check.messages, (Lines{kCheckFailed + "D:\\Apps\\bad.exe", kRemoveFailed, kCheckFailed + "ok.exe",
                                     kRemoveFailed, kRemoveFailed}));
    EXPECT_TRUE(test::Consistent(tree));
}

// A walk that called itself once per level would need 50000 nested calls here and could run out of
// stack, so the depth of a menu must not turn into depth of calls.
TEST(PruneUnavailable, CopesWithVeryDeepMenus) {
    Checker check;
    MenuTree tree;
    tree.addChild(nullptr, "kept", TMyRun{"kept", "ok.exe", "", ""});
    Present(check, {"ok.exe"});
    // Each node of the chain has a missing command, so it is held in place only by what hangs
    // below it. The count of 50002 is the chain, the leaf and "kept".
    MenuNode* deepest = test::BuildChain(tree, 50000, TMyRun{"", "missing.exe", "", ""});
    tree.addChild(deepest, "leaf", TMyRun{"leaf", "ok.exe", "", ""});
    PruneUnavailable(tree, tree.firstNode(), check.context);
    EXPECT_EQ(tree.count(), 50002u); // the available leaf keeps its whole chain
    tree.remove(Find(tree, "leaf"));
    // Without the leaf the deepest node is childless and goes, then its parent, and so on up to
    // the top within this one walk.
    PruneUnavailable(tree, tree.firstNode(), check.context);
    EXPECT_EQ(Shape(tree), "kept");
}

// Takes Cyrillic names in Windows-1251 through expansion and on to the disk, for files, folders
// and check paths alike.
TEST(PruneUnavailable, UsesTheRealFileSystem) {
    test::TempDir dir;
    const std::string programs = dir / std::string("Программы"_cp);
    test::MakeFolder(programs + "\\Editor");
    test::MakeFolder(programs + "\\Data");
    test::WriteFile(programs + std::string("\\Editor\\редактор.exe"_cp), "MZ");
    test::WriteFile(programs + std::string("\\стандарт.ico"_cp), "ICON");
    StdFileSystem files;
    Lines messages;
    // Knows one variable and compares its name exactly, so the tree below has to spell it in the
    // same capitals.
    const EnvLookup environment = [&](const std::string& name) {
        return name == std::string("ПРОГРАММЫ"_cp) ? programs : std::string();
    };
    const MessageSink message = [&](const std::string& text) { messages.push_back(text); };
    test::FakeIdentity identity;
    const AvailabilityContext context{files, environment, message, identity};
    MenuTree tree;
    // Two of the six items must go: one has no such program, the other has an existing folder as
    // its command but a check path that is missing. The last item shows that a check path may name
    // a file.
    Build(tree, std::string("Группа(Редактор{%ПРОГРАММЫ%\\Editor\\редактор.exe||%ПРОГРАММЫ%\\Data},"
                            "Папка{%ПРОГРАММЫ%\\Editor},Иконка{%ПРОГРАММЫ%\\стандарт.ico},"
                            "Нет{%ПРОГРАММЫ%\\missing.exe},Проверка{%ПРОГРАММЫ%\\Editor||%ПРОГРАММЫ%\\nothing},"
                            "Файл{%ПРОГРАММЫ%\\Editor||%ПРОГРАММЫ%\\Editor\\редактор.exe})"_cp));
    PruneUnavailable(tree, tree.firstNode(), context);
    EXPECT_EQ(Shape(tree), std::string("Группа(Редактор,Папка,Иконка,Файл)"_cp));
    EXPECT_EQ(Find(tree, std::string("Редактор"_cp)).data().PathCheck, programs + "\\Data");
    // A path that does not exist on the disk is an ordinary answer and not a failure, so it gives
    // no message.
    EXPECT_TRUE(messages.empty());
}

// Marks kept by caption, as the greyed view keeps them by node.
struct CaptionMarks : UnavailableMarks {
    // Kept by node and not by caption, because the test later asks for each node and its parent
    // whether they are hidden.
    std::set<const MenuNode*> hidden;
    // Captions are added in the order of the calls, each with a space after it, so the comparison
    // covers the order of marking too.
    std::string marked_, emptied;
    void mark(MenuNode& node) override {
        hidden.insert(&node);
        marked_ += node.caption() + " ";
    }
    // Called for a node that stays although nothing visible is left under it, so a node gets
    // either this or the hidden mark.
    void markEmptied(MenuNode& node) override { emptied += node.caption() + " "; }
};

// The marking walk must reach the verdicts of the prune without removing anything, so it has to
// treat a marked child as if it were gone.
TEST(MarkUnavailable, MarksWhatThePruneRemovesWithTheSameTestsAndLeavesTheTreeWhole) {
    struct Case {
        const char* name;
        const char* tree;
        std::initializer_list<const char*> present;
        // The order shows what hid a node. Missing items are marked from the bottom up, as in "A B
        // P ", while a failed condition marks the group first and then everything in it, as in "G
        // A H B ".
        const char* marked;
        // A node counts as emptied only if no child is left unmarked. In "A(B(X{x}))" that is B; A
        // still has B, a group that stays.
        const char* emptied;
        Conditions conditions = {};
    } cases[] = {
        {"empty tree", "", {}, "", ""},
        {"existing item stays, missing one is marked", "A{a.exe},B{b.exe}", {"a.exe"}, "B ", ""},
        {"two neighbours marked, none skipped", "A{x},B{y},C{z},D{d.exe}", {"d.exe"}, "A B C ", ""},
        {"a group of missing items stays, left empty", "G(A{x},B{y}),H{h.exe}", {"h.exe"}, "A B ", "G "},
        {"nested groups without commands", "G(H(I),J),K", {}, "", ""},
        {"an item with a child left stays whatever its command", "P{x}(A{a.exe},B{y})", {"a.exe"}, "B ", ""},
        {"an item left without children is marked with them", "P{x}(A{y},B{z})", {}, "A B P ", ""},
        {"an available item left without children stays", "P{p.exe}(A{y})", {"p.exe"}, "A ", "P "},
        {"deep: emptied chain of items marked up to the group",
         "G(P{x}(Q{y}(R{z}))),S{s.exe}",
         {"s.exe"},
         "R Q P ",
         "G "},
        {"a group keeps its emptied group as a child", "A(B(X{x}))", {}, "X ", "B "},
        {"a group whose condition fails is marked with all of it",
         "G(A{a.exe},H(B{b.exe})),C{a.exe}",
         {"a.exe"},
         "G A H B ",
         "",
         {{"G", "group sklad"}}},
        {"an item left with a group that its condition hides goes",
         "P{x}(G(A{a.exe})),C{a.exe}",
         {"a.exe"},
         "G A P ",
         "",
         {{"G", "group sklad"}}},
        {"a group left empty by a condition stays",
         "G(A{a.exe}),C{a.exe}",
         {"a.exe"},
         "A ",
         "G ",
         {{"A", "group sklad"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two Checkers keep the two logs apart, so that they can be compared below.
        Checker marking, pruning;
        Present(marking, c.present);
        Present(pruning, c.present);
        // One tree is marked, one is pruned, and the third is left alone to show that marking
        // changed nothing in the shape.
        MenuTree marked, pruned, whole;
        Build(marked, c.tree);
        Build(pruned, c.tree);
        Build(whole, c.tree);
        CaptionMarks marks;
        SetConditions(marked, c.conditions);
        SetConditions(pruned, c.conditions);
        MarkUnavailable(marked.firstNode(), marking.context, marks);
        PruneUnavailable(pruned, pruned.firstNode(), pruning.context);
        EXPECT_EQ(Shape(marked), Shape(whole));
        EXPECT_EQ(marks.marked_, c.marked);
        EXPECT_EQ(marks.emptied, c.emptied);
        // The same tests in the same order, so marking costs no more file access than pruning
        // does.
        EXPECT_EQ(marking.files.calls, pruning.files.calls);
        // What is left unmarked is what the prune leaves.
        std::vector<MenuNode*> hiddenTops;
        // Collects the topmost hidden nodes only, since removing one takes its subtree along. For
        // "G A H B " that is G alone; A, H and B would be gone by the time their turn came.
        for (MenuNode* node = marked.firstNode(); node; node = node->next())
            if (marks.hidden.count(node) && !(node->parent() && marks.hidden.count(node->parent())))
                hiddenTops.push_back(node);
        // Removal waits until the walk above is finished, because the walk needs each node to find
        // the next one.
        for (MenuNode* node : hiddenTops)
            marked.remove(*node);
        EXPECT_EQ(Shape(marked), Shape(pruned));
    }
}

} // namespace
} // namespace kv
