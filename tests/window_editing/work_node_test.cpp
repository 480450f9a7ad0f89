// Change, add and add child: the node is in the tree while the item editor is open, and however
// the editor ends its node shows the record's name and the status line its command line.

#include "core/cp1251.h"
#include "test_form.h"
#include "tests/common/editor_script.h"
#include "tests/common/named_cases.h"
#include "tree_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace kv::test {
namespace {

const std::string kSelectFirst(std::string("Сначала выберите узел!"_cp));
const TMyRun kTyped{"N", "C:\\N.exe", "/n", "C:\\N"};

// The modes as the cases show them: 1 changes the current node, 2 appends to its siblings, 3
// appends to its children. In an empty tree 2 and 3 both make the first root.
struct WorkNodeCase {
    const char* name;
    const char* tree;
    const char* current; // nullptr: no current node
    int mode;
    const char* whileOpen;       // the tree while the editor is open; nullptr: no editor
    std::optional<TMyRun> typed; // confirmed with "Ок"; none: closed by the close box
    const char* after;
    const char* status;
};

// The status is the second and third field joined by a space, so kTyped gives "C:\N.exe /n", and
// the empty record left by a closed editor gives a single space.
const std::vector<WorkNodeCase> kWorkNodeCases = {
    {"AddToAnEmptyTreeMakesTheOnlyRoot", "", nullptr, 2, "\"\"", kTyped, "N", "C:\\N.exe /n"},
    {"AddChildToAnEmptyTreeMakesTheOnlyRoot", "", nullptr, 3, "\"\"", kTyped, "N", "C:\\N.exe /n"},
    {"AddWithARootSelectedAppendsALastRoot", "A,B", "A", 2, "A,B,\"\"", kTyped, "A,B,N", "C:\\N.exe /n"},
    {"AddInsideAGroupAppendsToTheGroup", "A[A1,A2],B", "A1", 2, "A[A1,A2,\"\"],B", kTyped, "A[A1,A2,N],B",
     "C:\\N.exe /n"},
    {"AddChildOnACollapsedNodeStaysHidden", "A(A1),B", "A", 3, "A(A1,\"\"),B", kTyped, "A(A1,N),B", "C:\\N.exe /n"},
    {"AddChildToAnItemGivesItAnExpandButton", "A,B", "B", 3, "A,B(\"\")", kTyped, "A,B(N)", "C:\\N.exe /n"},
    {"AddClosedByTheCloseBoxKeepsAnEmptyNode", "A,B", "A", 2, "A,B,\"\"", std::nullopt, "A,B,\"\"", " "},
    {"ChangeRenamesTheNode", "A,B", "B", 1, "A,B", kTyped, "A,N", "C:\\N.exe /n"},
    {"ChangeOfTheParametersOnlyKeepsTheCaption", "A", "A", 1, "A", TMyRun{"A", "C:\\Programs\\A.exe", "-new", ""}, "A",
     "C:\\Programs\\A.exe -new"},
    {"ChangeClosedByTheCloseBoxKeepsTheRecord", "A,B", "B", 1, "A,B", std::nullopt, "A,B", "C:\\Programs\\B.exe /B"},
};

class WorkNode : public ::testing::TestWithParam<WorkNodeCase> {};

TEST_P(WorkNode, EditsTheNodeThroughTheItemEditor) {
    const WorkNodeCase& c = GetParam();
    TestForm window;
    MenuTree& tree = window.tv1.tree();
    BuildTree(tree, c.tree);
    MenuNode* current = c.current ? FindNode(tree, c.current) : nullptr;
    window.tv1.select(current);
    // Selecting the node above may have counted; from here on the count must stay 0.
    window.selectionChanges = 0;
    window.stat1.setColor(ui::Color::Fixed(0, 0, 255));

    // What the editor has to show on opening: the current record for a change, an empty one for a
    // new node.
    const TMyRun before = c.mode == 1 ? RecordFor(c.current) : TMyRun{};
    int editorRuns = 0;
    // For a change this stays the current node; for the other modes the handler below replaces it.
    const MenuNode* edited = current;
    // Runs while the editor is open, the one moment when the unfinished node and the held lock can
    // be seen.
    window.host.insideModal = [&](ui::Form& form) {
        ++editorRuns;
        EXPECT_EQ(TreeText(tree), c.whileOpen);
        EXPECT_TRUE(window.treeLock.locked());
        // None of the case trees has an empty caption of its own, so the first match is the node
        // just added.
        if (c.mode != 1)
            edited = FindNode(tree, ""); // the new node, with its empty caption
        TForm2& editor = AsItemEditor(form);
        EXPECT_EQ(Shown(editor), before);
        if (c.typed) {
            Type(editor, *c.typed);
            editor.btnSave.click();
        } else {
            // Nothing is typed on this path, so the record has to stay as it was before.
            editor.close();
        }
    };
    window.editing.WorkNode(c.mode);

    EXPECT_EQ(editorRuns, 1);
    EXPECT_FALSE(window.treeLock.locked());
    EXPECT_EQ(TreeText(tree), c.after);
    EXPECT_EQ(window.stat1.text(), c.status);
    EXPECT_EQ(window.stat1.color(), ui::Color::Fixed(0, 0, 255));
    // A new node does not take the selection; in a tree that was empty there is still none.
    EXPECT_EQ(window.tv1.selected(), current);
    EXPECT_EQ(window.selectionChanges, 0);
    EXPECT_TRUE(window.host.boxes.empty());
    // The next check dereferences the node, so a missing one must end the test here.
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->data(), c.typed.value_or(before));
}

INSTANTIATE_TEST_SUITE_P(MenuEditing, WorkNode, ::testing::ValuesIn(kWorkNodeCases), CaseName());

struct RefusedCase {
    const char* tree;
    int mode;
};

TEST(WorkNodeWithoutCurrentNode, AsksForANodeAndChangesNothing) {
    // The empty tree appears with mode 1 alone, since modes 2 and 3 need no current node there and
    // make a root.
    for (const RefusedCase& c :
         {RefusedCase{"", 1}, RefusedCase{"A(A1),B", 1}, RefusedCase{"A(A1),B", 2}, RefusedCase{"A(A1),B", 3}}) {
        SCOPED_TRACE(std::string(c.tree) + " mode " + std::to_string(c.mode));
        TestForm window;
        BuildTree(window.tv1.tree(), c.tree);
        window.stat1.setText("status");
        bool editorOpened = false;
        window.host.insideModal = [&](ui::Form&) { editorOpened = true; };
        window.editing.WorkNode(c.mode);
        EXPECT_FALSE(editorOpened);
        EXPECT_EQ(window.host.texts(), std::vector<std::string>{kSelectFirst});
        // A plain message, not the default error report.
        EXPECT_FALSE(window.host.boxes.front().error);
        EXPECT_EQ(TreeText(window.tv1.tree()), c.tree);
        EXPECT_EQ(window.stat1.text(), "status");
    }
}

TEST(WorkNodeChange, ReplacesACaptionEditedInPlaceByTheRecordsName) {
    TestForm window;
    BuildTree(window.tv1.tree(), "A,B");
    MenuNode* b = FindNode(window.tv1.tree(), "B");
    window.tv1.setReadOnly(false);
    // Changes the caption alone: the record still has the name B, which the change command must
    // bring back.
    window.tv1.captionEdited(*b, "Edited");
    window.tv1.select(b);
    window.editing.btnChangeClick();
    EXPECT_EQ(TreeText(window.tv1.tree()), "A,B");
}

// An error that escapes the editor still leaves the node showing its record, and then reaches
// the default error report.
TEST(WorkNodeError, UpdatesTheNodeAndThenReportsTheError) {
    // After Ok the typed record reaches the node in spite of the error; before Ok the typing is
    // lost and the new node keeps its empty record.
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed ? "after Ok" : "before Ok");
        TestForm window;
        BuildTree(window.tv1.tree(), "A");
        window.tv1.select(FindNode(window.tv1.tree(), "A"));
        window.host.insideModal = [&](ui::Form& form) {
            TForm2& editor = AsItemEditor(form);
            Type(editor, kTyped);
            if (confirmed)
                editor.btnSave.click();
            throw std::runtime_error("editor failed");
        };
        // Run through a button so that the error reaches the default report, which also adds the
        // full stop expected below.
        window.click([&] { window.editing.btnAddClick(); });
        EXPECT_FALSE(window.treeLock.locked());
        EXPECT_EQ(TreeText(window.tv1.tree()), confirmed ? "A,N" : "A,\"\"");
        EXPECT_EQ(window.stat1.text(), confirmed ? "C:\\N.exe /n" : " ");
        ASSERT_EQ(window.host.boxes.size(), 1u);
        EXPECT_EQ(window.host.boxes[0].text, "editor failed.");
        EXPECT_TRUE(window.host.boxes[0].error);
    }
}

} // namespace
} // namespace kv::test
