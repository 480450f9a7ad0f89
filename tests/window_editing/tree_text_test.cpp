/*
 * Checks that a text built into a tree is written back unchanged and that nodes get the record of
 * their caption.
 */
#include "tree_text.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(TreeText, WritesBackWhatItBuilt) {
    for (const char* text : {"", "A", "A,B", "A(A1,A2),B", "A[A1(A11)],B[]", "\"\",A(\"\")"}) {
        MenuTree tree;
        BuildTree(tree, text);
        EXPECT_EQ(TreeText(tree), text);
    }
}

TEST(TreeText, GivesEveryNodeTheRecordOfItsCaption) {
    MenuTree tree;
    BuildTree(tree, "A(A1),B");
    // Checked first, because the loop below would not notice missing nodes.
    ASSERT_EQ(tree.count(), 3u);
    for (const MenuNode* node = tree.firstNode(); node; node = node->next())
        EXPECT_EQ(node->data(), RecordFor(node->caption()));
}

} // namespace
} // namespace kv::test
