/*
 * Checks MenuTree through its public calls. Build fills a tree from a short text such as
 * "A(A1,A2),B", where brackets hold the children of the node before them and commas part siblings,
 * and Shape turns the tree back into that text for comparison after a change. Consistent is asked
 * as well, since a right outline alone would not show a wrong number or link. Where notices
 * matter, a RecordingObserver set on the tree keeps them as strings in order of arrival; its
 * inspect hook looks at the tree in the middle of a notice, and failOn names the notice on which
 * it throws.
 */
#include "core/menu_tree.h"

#include "fixtures.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::Build;
using test::Consistent;
using test::Find;
using test::RecordingObserver;
using test::Shape;

using Events = std::vector<std::string>;

// Numbers count a parent before its children and those before the parent's next sibling: A is 0,
// A1 is 1, A2 is 2, B is 3. next() follows these numbers across levels, so A2 leads to B, while
// prevSibling() stays under one parent and gives null for A1 although A comes before it.
TEST(MenuTree, NumbersNodesInPreOrderWithLevels) {
    MenuTree tree;
    Build(tree, "A(A1,A2),B");
    EXPECT_EQ(tree.count(), 4u);
    EXPECT_TRUE(Consistent(tree));
    const char* order[] = {"A", "A1", "A2", "B"};
    const int levels[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        MenuNode& n = tree.nodeAt(i);
        EXPECT_EQ(n.caption(), order[i]);
        EXPECT_EQ(tree.absoluteIndex(n), static_cast<std::size_t>(i));
        EXPECT_EQ(n.level(), levels[i]);
    }
    EXPECT_EQ(Find(tree, "A2").next(), &Find(tree, "B"));
    EXPECT_EQ(Find(tree, "A1").parent(), &Find(tree, "A"));
    EXPECT_EQ(Find(tree, "A").parent(), nullptr);
    EXPECT_EQ(Find(tree, "A2").prevSibling(), &Find(tree, "A1"));
    EXPECT_EQ(Find(tree, "A1").prevSibling(), nullptr);
    EXPECT_EQ(Find(tree, "B").next(), nullptr);
    EXPECT_TRUE(Find(tree, "A").hasChildren());
    EXPECT_FALSE(Find(tree, "A1").hasChildren());
}

TEST(MenuTree, NodeAtOutsideTheTreeIsInvalidIndex) {
    MenuTree tree;
    EXPECT_THROW(tree.nodeAt(0), InvalidIndexError);
    Build(tree, "A(A1,A2),B");
    // Four nodes make 0 to 3 the valid range, so 4 and -1 lie just outside it. The low 32 bits of
    // 1LL << 40 are all zero, so an index cut to 32 bits before the check would pass as 0 and
    // return A.
    for (long long index : {4LL, -1LL, 1LL << 40, -(1LL << 40)}) {
        // A plain try block is used because the message is compared too; ADD_FAILURE does not
        // leave the test, so the remaining indexes are still tried.
        try {
            tree.nodeAt(index);
            ADD_FAILURE() << "no error for " << index;
        } catch (const InvalidIndexError& e) {
            EXPECT_STREQ(e.what(), "Invalid index");
        }
    }
}

TEST(MenuTree, NextWalksDeepAndWideTreesInPreOrder) {
    MenuTree tree;
    Build(tree, "A(B(C(D),E),F(G)),H,I(J(K(L(M))),N)");
    EXPECT_TRUE(Consistent(tree));
    std::string walked;
    for (MenuNode* n = tree.firstNode(); n; n = n->next())
        walked += n->caption();
    // The captions are single letters given out in pre-order, so a skipped, repeated or misplaced
    // node shows up as a break in the alphabet.
    EXPECT_EQ(walked, "ABCDEFGHIJKLMN");
    EXPECT_EQ(Find(tree, "M").level(), 4);
    EXPECT_EQ(Find(tree, "D").next(), &Find(tree, "E")); // on to the sibling of its parent
    EXPECT_EQ(Find(tree, "M").next(), &Find(tree, "N")); // on to the sibling of a far ancestor
}

TEST(MenuTree, NewNodesShowImageZeroAndHoldTheirRecord) {
    MenuTree tree;
    MenuNode& plain = tree.addChild(nullptr, "x");
    // Without a record argument the node holds an empty one; the caption "x" is not copied into
    // its Name.
    EXPECT_EQ(plain.data(), TMyRun{});
    const TMyRun run{std::string("Почта"_cp), "D:\\Mail\\mail.exe", "/check", "D:\\Mail"};
    MenuNode& mail = tree.addSibling(&plain, std::string("Почта"_cp), run);
    EXPECT_EQ(mail.data(), run);
    EXPECT_EQ(mail.caption(), "Почта"_cp);
    // Both ways of adding are checked, as a child without a record and as a sibling with one.
    for (MenuNode* n : {&plain, &mail}) {
        EXPECT_EQ(n->imageIndex(), 0);
        EXPECT_EQ(n->selectedIndex(), 0);
        EXPECT_FALSE(n->expanded());
        EXPECT_FALSE(n->hasChildren());
    }
}

// The node passed in only chooses which list of children grows, never the place in it: a sibling
// of A1 lands after A2, not right after A1. Null chooses the list of roots for both calls.
TEST(MenuTree, AddingAppendsAtTheEndOfTheList) {
    struct Case {
        const char* name;
        const char* at; // caption of S or P; empty for none
        bool asChild;
        const char* shape;
    } cases[] = {
        {"sibling of a child goes after the last child", "A1", false, "A(A1,A2,X),B"},
        {"sibling of a root goes after the last root", "A", false, "A(A1,A2),B,X"},
        {"sibling of none is a new last root", "", false, "A(A1,A2),B,X"},
        {"child of none is a new last root", "", true, "A(A1,A2),B,X"},
        {"child goes after the last child", "A", true, "A(A1,A2,X),B"},
        {"first child of a leaf", "A2", true, "A(A1,A2(X)),B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuTree tree;
        Build(tree, "A(A1,A2),B");
        // An empty caption stands for a null node, so Find is asked only for captions that are in
        // the tree.
        MenuNode* at = *c.at ? &Find(tree, c.at) : nullptr;
        MenuNode& added = c.asChild ? tree.addChild(at, "X") : tree.addSibling(at, "X");
        EXPECT_EQ(Shape(tree), c.shape);
        EXPECT_TRUE(Consistent(tree));
        // Going from node to number and back must end at the same node. Where X lands in the
        // middle, as in "A(A1,A2,X),B", this fails if the numbers behind the insertion are stale.
        EXPECT_EQ(&tree.nodeAt(static_cast<long long>(tree.absoluteIndex(added))), &added);
    }
    // The example of the numbering: the sibling of A1 gets number 3 and B moves to 4.
    MenuTree tree;
    Build(tree, "A(A1,A2),B");
    EXPECT_EQ(tree.absoluteIndex(tree.addSibling(&Find(tree, "A1"), "X")), 3u);
    EXPECT_EQ(tree.absoluteIndex(Find(tree, "B")), 4u);
}

TEST(MenuTree, RemoveTakesTheSubtreeAndCollapsesAParentLeftEmpty) {
    MenuTree tree;
    Build(tree, "A(A1(X,Y(Z)),A2),B(B1)");
    tree.setExpanded(Find(tree, "A"), true);
    tree.setExpanded(Find(tree, "B"), true);
    tree.remove(Find(tree, "A1"));
    EXPECT_EQ(Shape(tree), "A(A2),B(B1)");
    // Eight nodes less A1, X, Y and Z leave four.
    EXPECT_EQ(tree.count(), 4u);
    EXPECT_TRUE(Find(tree, "A").expanded()); // still has a child
    tree.remove(Find(tree, "B1"));
    EXPECT_EQ(Shape(tree), "A(A2),B");
    // B1 was the only child, so B is collapsed by the removal itself; no call here closes it.
    EXPECT_FALSE(Find(tree, "B").expanded());
    EXPECT_FALSE(Find(tree, "B").hasChildren());
    tree.remove(Find(tree, "A"));
    EXPECT_EQ(Shape(tree), "B");
    tree.remove(Find(tree, "B"));
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(tree.firstNode(), nullptr);
    EXPECT_EQ(tree.lastRoot(), nullptr);
    EXPECT_TRUE(Consistent(tree));
}

TEST(MenuTree, RemovalIsAnnouncedWhileTheNodeIsStillInTheTree) {
    MenuTree tree;
    Build(tree, "A(A1(X),A2),B");
    tree.setExpanded(Find(tree, "B"), true);
    RecordingObserver view;
    tree.setObserver(&view);
    std::size_t countSeen = 0;
    MenuNode* parentSeen = nullptr;
    // The values are taken during the notice because the node may not be read once remove() has
    // returned. The count of 5 still includes A1 and X, and the parent link is still in place.
    view.inspect = [&](std::string_view event, MenuNode* node) {
        if (event == "removing") {
            countSeen = tree.count();
            parentSeen = node->parent();
        }
    };
    tree.remove(Find(tree, "A1"));
    EXPECT_EQ(view.events, (Events{"removing A1"})); // one notice for the whole subtree
    EXPECT_EQ(countSeen, 5u);
    EXPECT_EQ(parentSeen, &Find(tree, "A"));
    EXPECT_EQ(tree.count(), 3u);
}

// The view's exception reaches the caller, but the removal is finished first. The cases take a
// first, a middle and a last child, the first and the last root, and the only child of an expanded
// parent, since each leaves different neighbours to be joined.
TEST(MenuTree, AThrowingViewStillLosesTheNodeAndKeepsTheTreeWhole) {
    struct Case {
        const char* removed;
        const char* shape;
    } cases[] = {
        {"A1", "A(A2(C(D)),A3),B"}, {"A2", "A(A1,A3),B"},   {"A3", "A(A1,A2(C(D))),B"}, {"A", "B"},
        {"B", "A(A1,A2(C(D)),A3)"}, {"C", "A(A1,A2,A3),B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        MenuTree tree;
        Build(tree, "A(A1,A2(C(D)),A3),B");
        tree.setExpanded(Find(tree, "A2"), true);
        RecordingObserver view;
        view.failOn = "removing";
        tree.setObserver(&view);
        EXPECT_THROW(tree.remove(Find(tree, c.removed)), std::runtime_error);
        EXPECT_EQ(Shape(tree), c.shape);
        EXPECT_TRUE(Consistent(tree));
        // The tree goes on working with the same view.
        view.failOn.clear();
        tree.addChild(nullptr, "N");
        EXPECT_EQ(view.events.back(), "inserted N");
        EXPECT_TRUE(Consistent(tree));
    }
    // The parent left without children is collapsed, and the view is told, despite the failure.
    MenuTree tree;
    Build(tree, "P(C)");
    tree.setExpanded(Find(tree, "P"), true);
    RecordingObserver view;
    view.failOn = "removing";
    tree.setObserver(&view);
    EXPECT_THROW(tree.remove(Find(tree, "C")), std::runtime_error);
    EXPECT_FALSE(Find(tree, "P").expanded());
    // The notice that failed is recorded too, and the one about the parent still follows it, so an
    // exception from the first does not keep the second from the view.
    EXPECT_EQ(view.events, (Events{"removing C", "collapsed P"}));
}

TEST(MenuTree, ClearEmptiesTheTreeAndAnnouncesItOnce) {
    MenuTree tree;
    RecordingObserver view;
    tree.setObserver(&view);
    tree.clear();
    EXPECT_TRUE(tree.empty());
    EXPECT_TRUE(view.events.empty()); // nothing to clear, nothing to tell

    Build(tree, "A(A1(X),A2),B(B1)");
    // The view was already set while Build ran, so the notices of the insertions are dropped to
    // leave only what clear() tells.
    view.events.clear();
    std::size_t countSeen = 0;
    view.inspect = [&](std::string_view event, MenuNode*) {
        if (event == "clearing")
            countSeen = tree.count();
    };
    tree.clear();
    EXPECT_EQ(view.events, (Events{"clearing"}));
    // All six nodes are still counted during the notice; the tree is emptied only after it.
    EXPECT_EQ(countSeen, 6u);
    EXPECT_EQ(tree.count(), 0u);
    EXPECT_EQ(tree.firstNode(), nullptr);
    EXPECT_EQ(tree.lastRoot(), nullptr);
    EXPECT_THROW(tree.nodeAt(0), InvalidIndexError);
    // A cleared tree is filled again from number 0.
    Build(tree, "C(C1)");
    EXPECT_EQ(Shape(tree), "C(C1)");
    EXPECT_EQ(tree.absoluteIndex(Find(tree, "C1")), 1u);
    EXPECT_TRUE(Consistent(tree));
}

TEST(MenuTree, AThrowingViewStillSeesTheTreeCleared) {
    MenuTree tree;
    Build(tree, "A(A1(X),A2),B(B1)");
    RecordingObserver view;
    view.failOn = "clearing";
    tree.setObserver(&view);
    EXPECT_THROW(tree.clear(), std::runtime_error);
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(tree.firstNode(), nullptr);
    EXPECT_TRUE(Consistent(tree));
    Build(tree, "C");
    EXPECT_EQ(Shape(tree), "C"); // nothing of the old menu before the new one
}

// moveBefore takes the parent of the destination, so a child moved before a root becomes a root:
// A1 before B gives "A(A2),A1,B(B1),C". moveInto appends to the children of the destination, even
// when the node is already one of them. A destination inside the moved subtree would cut it off
// from the tree in a loop, so such a move is ignored without an error.
TEST(MenuTree, MovesFollowTheirRules) {
    struct Case {
        const char* name;
        const char* node;
        const char* dest;
        bool into;
        const char* shape;
    } cases[] = {
        {"before a node of its own subtree: nothing", "A", "A1", false, "A(A1,A2),B(B1),C"},
        {"into a node of its own subtree: nothing", "A", "A1", true, "A(A1,A2),B(B1),C"},
        {"into itself: nothing", "A", "A", true, "A(A1,A2),B(B1),C"},
        {"before itself: nothing", "A2", "A2", false, "A(A1,A2),B(B1),C"},
        {"before its own next sibling: order kept", "A1", "A2", false, "A(A1,A2),B(B1),C"},
        {"before its previous sibling", "A2", "A1", false, "A(A2,A1),B(B1),C"},
        {"root before a child", "C", "A1", false, "A(C,A1,A2),B(B1)"},
        {"child before a root", "A1", "B", false, "A(A2),A1,B(B1),C"},
        {"before the first root", "B1", "A", false, "B1,A(A1,A2),B,C"},
        {"into a leaf", "A1", "C", true, "A(A2),B(B1),C(A1)"},
        {"into its own parent: to the end", "A1", "A", true, "A(A2,A1),B(B1),C"},
        {"subtree into another root", "B", "A2", true, "A(A1,A2(B(B1))),C"},
        {"last root into the first", "C", "A", true, "A(A1,A2,C),B(B1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuTree tree;
        Build(tree, "A(A1,A2),B(B1),C");
        MenuNode& node = Find(tree, c.node);
        MenuNode& dest = Find(tree, c.dest);
        if (c.into)
            tree.moveInto(node, dest);
        else
            tree.moveBefore(node, dest);
        EXPECT_EQ(Shape(tree), c.shape);
        EXPECT_TRUE(Consistent(tree));
        // A move neither makes nor loses nodes, whether it was carried out or ignored.
        EXPECT_EQ(tree.count(), 6u);
    }
}

TEST(MenuTree, AMovedNodeKeepsItsDataAndItsNewParentIsExpanded) {
    MenuTree tree;
    // The braces give C a record of its own, and G below it shows that the subtree travels along.
    Build(tree, "P(C{c.exe|-x|D:\\}(G)),Q");
    MenuNode& c = Find(tree, "C");
    tree.setImages(c, 3, 4);
    tree.setExpanded(Find(tree, "P"), true);
    // This is a copy, not a reference, so the later comparison is with the state before the move.
    const TMyRun before = c.data();
    RecordingObserver view;
    tree.setObserver(&view);
    std::string shapeSeen;
    view.inspect = [&](std::string_view event, MenuNode*) {
        if (event == "moved")
            shapeSeen = Shape(tree);
    };
    tree.moveInto(c, Find(tree, "Q"));
    EXPECT_EQ(shapeSeen, "P,Q(C(G))"); // the view is told once the node stands at its new place
    // P was opened before the view was set, so its opening is not listed. Closing it comes last,
    // after the node has arrived and its new parent has been opened.
    EXPECT_EQ(view.events, (Events{"moved C", "expanded Q", "collapsed P"}));
    // The same address means the node is relinked, not made anew, so pointers to it held elsewhere
    // stay valid across a move.
    EXPECT_EQ(&Find(tree, "C"), &c);
    EXPECT_EQ(c.caption(), "C");
    EXPECT_EQ(c.data(), before);
    EXPECT_EQ(c.imageIndex(), 3);
    EXPECT_EQ(c.selectedIndex(), 4);
    EXPECT_TRUE(Find(tree, "Q").expanded());
    EXPECT_TRUE(Find(tree, "Q").hasChildren());
    EXPECT_FALSE(Find(tree, "P").expanded());
    EXPECT_FALSE(Find(tree, "P").hasChildren());

    // Moving within an expanded parent tells only the move; a move that does nothing tells nothing.
    view.events.clear();
    // Q is already expanded and keeps a child throughout, so neither the insertion nor the move
    // has an opening or closing to tell. The last call would put Q below its own descendant G and
    // therefore does nothing.
    tree.addChild(&Find(tree, "Q"), "D");
    tree.moveBefore(Find(tree, "D"), c);
    tree.moveInto(Find(tree, "Q"), Find(tree, "G"));
    EXPECT_EQ(view.events, (Events{"inserted D", "moved D"}));
    EXPECT_EQ(Shape(tree), "P,Q(D,C(G))");
}

TEST(MenuTree, TellsItsViewAboutEveryChange) {
    MenuTree tree;
    RecordingObserver view;
    tree.setObserver(&view);
    std::vector<std::size_t> countsAtInsert;
    view.inspect = [&](std::string_view event, MenuNode* node) {
        if (event == "inserted") {
            countsAtInsert.push_back(tree.count());
            // This holds because A, A1 and B are each added at the very end of the pre-order, as
            // numbers 0, 1 and 2; an insertion further forward would have a smaller number.
            EXPECT_EQ(tree.absoluteIndex(*node), tree.count() - 1); // already in place
        }
    };
    tree.beginUpdate();
    tree.beginUpdate(); // nested: one bracket for the view
    MenuNode& a = tree.addChild(nullptr, "A");
    MenuNode& a1 = tree.addChild(&a, "A1");
    tree.endUpdate();
    // Added after the inner endUpdate but before the outer one, so "inserted B" must still come
    // ahead of "end".
    tree.addSibling(&a, "B");
    tree.endUpdate();
    tree.endUpdate(); // one too many: ignored
    EXPECT_FALSE(tree.updating());
    tree.setCaption(a1, std::string("Один"_cp));
    tree.setImages(a1, 2, 5);
    tree.setExpanded(a, true);
    tree.setExpanded(a, true); // no change, no notice
    tree.collapseAll();
    tree.expandAll(); // only nodes with children open
    tree.remove(a1);
    tree.clear();
    const std::string one("Один"_cp);
    // The caption notice already carries the new text, so the change is made before it is told.
    // expandAll reports A alone because A1 and B have no children, and removing A1 then closes A
    // again.
    EXPECT_EQ(view.events,
              (Events{"begin", "inserted A", "inserted A1", "inserted B", "end", "caption " + one, "image " + one,
                      "expanded A", "collapsed A", "expanded A", "removing " + one, "collapsed A", "clearing"}));
    EXPECT_EQ(countsAtInsert, (std::vector<std::size_t>{1, 2, 3}));
}

TEST(MenuTree, ExpandAllOpensOnlyNodesWithChildren) {
    MenuTree tree;
    Build(tree, "A(A1(X),A2),B");
    tree.expandAll();
    EXPECT_TRUE(Find(tree, "A").expanded());
    EXPECT_TRUE(Find(tree, "A1").expanded());
    EXPECT_FALSE(Find(tree, "A2").expanded());
    EXPECT_FALSE(Find(tree, "B").expanded());
    tree.collapseAll();
    for (MenuNode* n = tree.firstNode(); n; n = n->next())
        EXPECT_FALSE(n->expanded()) << n->caption();
}

// The caption starts out equal to the record's Name here, but the two are stored apart and
// setCaption leaves the record alone. data() gives access to the stored record itself, so a change
// made through it is seen by whoever reads the node later.
TEST(MenuTree, CaptionsAreIndependentOfRecords) {
    MenuTree tree;
    MenuNode& n = tree.addChild(nullptr, "Old", TMyRun{"Old", "a.exe", "", ""});
    tree.setCaption(n, "New");
    EXPECT_EQ(n.caption(), "New");
    EXPECT_EQ(n.data().Name, "Old");
    n.data().Command = "b.exe";
    EXPECT_EQ(tree.nodeAt(0).data().Command, "b.exe");
}

// The chain has one node on each level, so number and level are equal and run from 0 to 99999.
// Work that called itself once per level could exhaust the stack at this depth.
TEST(MenuTree, HandlesMenusNestedVeryDeep) {
    constexpr std::size_t depth = 100000;
    MenuTree tree;
    MenuNode* deepest = test::BuildChain(tree, depth);
    EXPECT_EQ(tree.count(), depth);
    EXPECT_EQ(deepest->level(), static_cast<int>(depth - 1));
    EXPECT_EQ(&tree.nodeAt(static_cast<long long>(depth - 1)), deepest);
    EXPECT_EQ(tree.absoluteIndex(*deepest), depth - 1);
    EXPECT_EQ(deepest->next(), nullptr);
    EXPECT_TRUE(Consistent(tree));
    // Removing the middle of the chain and then the root, and destroying a deep tree, need no
    // stack in proportion to the depth.
    tree.remove(tree.nodeAt(depth / 2));
    EXPECT_EQ(tree.count(), depth / 2);
    EXPECT_FALSE(tree.nodeAt(depth / 2 - 1).hasChildren());
    tree.remove(*tree.firstNode());
    EXPECT_TRUE(tree.empty());
    test::BuildChain(tree, depth);
    tree.clear();
    EXPECT_TRUE(tree.empty());
    // This tree is left full on purpose: its destructor has to take down the whole chain when the
    // test ends, which the cleared tree above no longer shows.
    MenuTree other;
    test::BuildChain(other, depth);
}

} // namespace
} // namespace kv
