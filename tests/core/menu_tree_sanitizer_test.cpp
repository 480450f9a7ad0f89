// Under AddressSanitizer, a node read after it left the tree stops the program, although its slot
// still belongs to the tree's pool; a slot taken again by a new node is the new node's. Built in
// every tree, the cases run only where the pool poisons freed slots (the sanitizer tree).
#include "core/menu_tree.h"

#include "fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kv {
namespace {

#ifdef KV_SLOT_POOL_POISONS

using test::Build;
using test::Find;

std::size_t ReadCaption(const MenuNode& node) {
    volatile std::size_t size = node.caption().size();
    return size;
}

struct GoneNodeCase {
    const char* what;
    const char* shape;
    const char* gone;
    std::function<void(MenuTree&)> takeAway;
};

TEST(MenuTreeUnderSanitizer, ANodeReadAfterItLeftTheTreeIsCaught) {
    const GoneNodeCase cases[] = {
        {"removed", "A(A1),B", "A1", [](MenuTree& tree) { tree.remove(Find(tree, "A1")); }},
        {"in a removed subtree", "A(A1(X)),B", "X", [](MenuTree& tree) { tree.remove(Find(tree, "A1")); }},
        {"cleared", "A(A1),B", "B", [](MenuTree& tree) { tree.clear(); }},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const GoneNodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        MenuTree tree;
        Build(tree, c.shape);
        const MenuNode* gone = &Find(tree, c.gone);
        c.takeAway(tree);
        EXPECT_DEATH(ReadCaption(*gone), "use-after-poison");
    }
}

TEST(MenuTreeUnderSanitizer, ASlotTakenAgainIsTheNewNodes) {
    MenuTree tree;
    Build(tree, "A(A1),B");
    tree.remove(Find(tree, "A1"));
    MenuNode& again = tree.addChild(&Find(tree, "B"), "B1");
    EXPECT_EQ(ReadCaption(again), 2u);
    EXPECT_EQ(again.caption(), "B1");
}

#endif

} // namespace
} // namespace kv
