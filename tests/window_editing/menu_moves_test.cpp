// The four move buttons: each looks at the current node only, moves at most one node with its
// subtree, and gives the focus back to the tree.

#include "test_form.h"
#include "tests/common/named_cases.h"
#include "tree_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {
namespace {

using Move = void (MenuEditing::*)();

struct Step {
    Move move;
    const char* after;
};

// One tree and the buttons pressed on it in turn. The steps build on each other: the tree after
// one step is the start of the next.
struct MoveCase {
    const char* name;
    const char* tree;
    const char* current; // nullptr: no current node
    std::vector<Step> steps;
};

constexpr Move Up = &MenuEditing::btnUpClick;
constexpr Move Down = &MenuEditing::btnDownClick;
constexpr Move Right = &MenuEditing::btnRightClick;
constexpr Move Left = &MenuEditing::btnLeftClick;

// At an edge a move leaves the tree as it is: the third Up on C in "A,B,C" finds no previous
// sibling. Left puts the node directly before its former parent, so C in "A,B[C]" gives "A,C,B",
// and a Right from there would make it a child of A, the node now in front of it.
const std::vector<MoveCase> kMoveCases = {
    {"UpSwapsWithThePreviousSibling", "A,B,C", "C", {{Up, "A,C,B"}, {Up, "C,A,B"}, {Up, "C,A,B"}}},
    {"UpInsideAGroup", "G[A,B]", "B", {{Up, "G[B,A]"}}},
    {"DownSwapsWithTheNextSibling", "A,B,C", "A", {{Down, "B,A,C"}, {Down, "B,C,A"}, {Down, "B,C,A"}}},
    {"DownOnAGroupLiftsTheNextSiblingWithItsSubtree", "A(A1,A2),B(B1[B11])", "A", {{Down, "B(B1[B11]),A(A1,A2)"}}},
    {"RightMakesTheLastChildOfThePreviousSibling", "A,B", "B", {{Right, "A[B]"}}},
    {"RightIntoACollapsedGroupExpandsIt", "A(A1),B(B1)", "B", {{Right, "A[A1,B(B1)]"}}},
    {"RightOnTheFirstNodeOfItsLevel", "A,B", "A", {{Right, "A,B"}}},
    {"LeftOfAFirstChildOfTheFirstRootMakesItTheFirstRoot", "A[A1,A2]", "A1", {{Left, "A1,A[A2]"}}},
    {"LeftOfAnOnlyChildCollapsesTheFormerGroup", "X,A[A1],B", "A1", {{Left, "X,A1,A,B"}}},
    {"LeftOneLevelUpKeepsTheGrandparentExpanded", "G[A[B]]", "B", {{Left, "G[B,A]"}}},
    {"LeftOfARoot", "A,B", "B", {{Left, "A,B"}}},
    {"InAndOutAgain",
     "A,B,C",
     "C",
     {{Right, "A,B[C]"},
      {Right, "A,B[C]"},
      {Up, "A,B[C]"},
      {Left, "A,C,B"},
      {Up, "C,A,B"},
      {Right, "C,A,B"},
      {Down, "A,C,B"},
      {Right, "A[C],B"},
      {Down, "A[C],B"},
      {Left, "C,A,B"}}},
    {"NothingMovesWithoutACurrentNode",
     "A(A1),B",
     nullptr,
     {{Up, "A(A1),B"}, {Down, "A(A1),B"}, {Right, "A(A1),B"}, {Left, "A(A1),B"}}},
};

class Moves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Moves, GiveTheExpectedTreeAfterEachStep) {
    const MoveCase& c = GetParam();
    TestForm window;
    BuildTree(window.tv1.tree(), c.tree);
    MenuNode* current = c.current ? FindNode(window.tv1.tree(), c.current) : nullptr;
    window.tv1.select(current);
    // The select() above can fire onChange itself, so the count starts again here and covers the
    // moves alone.
    window.selectionChanges = 0;
    window.stat1.setText("status");

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        // The focus is taken away before each step, so that every command has to give it back,
        // even one that moves nothing.
        window.btnOther.setFocus();
        (window.editing.*c.steps[i].move)();
        EXPECT_EQ(TreeText(window.tv1.tree()), c.steps[i].after);
        EXPECT_TRUE(window.tv1.focused());
        // The same node object stays selected: a move relinks the node and does not replace it by
        // a copy.
        EXPECT_EQ(window.tv1.selected(), current);
    }
    EXPECT_EQ(window.selectionChanges, 0);
    EXPECT_EQ(window.stat1.text(), "status");
    // The captions alone would not show a record left behind at the old place.
    for (const MenuNode* node = window.tv1.tree().firstNode(); node; node = node->next())
        EXPECT_EQ(node->data(), RecordFor(node->caption()));
}

INSTANTIATE_TEST_SUITE_P(MenuEditing, Moves, ::testing::ValuesIn(kMoveCases), CaseName());

} // namespace
} // namespace kv::test
