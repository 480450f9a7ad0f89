// Deleting: only a node without children goes, together with its record.

#include "core/cp1251.h"
#include "recorders.h"
#include "test_form.h"
#include "tests/common/tree_peer_stub.h"
#include "tree_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {
namespace {

const std::string kDeleteChildrenFirst(std::string("Удаление невозможно, сначала удалите вложенные "_cp));

struct DeleteCase {
    const char* tree;
    const char* current; // nullptr: no current node
    const char* after;
    std::vector<std::string> messages;
};

TEST(MenuDelete, RemovesOnlyNodesWithoutChildren) {
    const DeleteCase cases[] = {
        {"A,B", "A", "B", {}},
        {"G[A(A1)],B", "A", "G[A(A1)],B", {kDeleteChildrenFirst}},
        {"G[A[A1]],B", "A1", "G[A],B", {}},
        // The group's former parent shows no expand button once its only child is gone.
        {"G[A],B", "A", "G,B", {}},
        {"G[A,C],B", "C", "G[A],B", {}},
        {"A(A1),B", nullptr, "A(A1),B", {}},
        {"", nullptr, "", {}},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(std::string(c.tree) + " delete " + (c.current ? c.current : "nothing"));
        TestForm window;
        BuildTree(window.tv1.tree(), c.tree);
        window.tv1.select(c.current ? FindNode(window.tv1.tree(), c.current) : nullptr);
        window.editing.btnDeleteClick();
        EXPECT_EQ(TreeText(window.tv1.tree()), c.after);
        EXPECT_EQ(window.host.texts(), c.messages);
    }
}

// Stands in for the real tree control, which moves its selection while an item is deleted and
// reports it: once to the item on its way out, once to the neighbour that stays.
class SelectionMovingPeer : public TreePeerStub {
public:
    explicit SelectionMovingPeer(ui::TreeView& view) : view_(view) {}
    void nodeRemoving(MenuNode& node) override {
        view_.selectedByUser(&node);
        neighbour_ = node.nextSibling() ? node.nextSibling() : node.prevSibling();
    }

    void reportNeighbourSelected() { view_.selectedByUser(neighbour_); }

private:
    ui::TreeView& view_;
    MenuNode* neighbour_ = nullptr;
};

bool InTree(const MenuTree& tree, const MenuNode* node) {
    for (const MenuNode* n = tree.firstNode(); n; n = n->next())
        if (n == node)
            return true;
    return false;
}

TEST(MenuDelete, SelectionChangeNeverSeesARemovedNode) {
    TestForm window;
    auto& peer = Record<SelectionMovingPeer>(window.tv1, window.tv1);
    BuildTree(window.tv1.tree(), "A,B,C");
    std::vector<std::string> seen;
    window.tv1.onChange = [&](MenuNode* node) {
        ASSERT_TRUE(node == nullptr || InTree(window.tv1.tree(), node));
        seen.push_back(node ? node->data().Name : "none");
    };
    window.tv1.select(FindNode(window.tv1.tree(), "B"));

    window.editing.btnDeleteClick();
    EXPECT_TRUE(window.tv1.selected() == nullptr || InTree(window.tv1.tree(), window.tv1.selected()));
    peer.reportNeighbourSelected();

    EXPECT_EQ(TreeText(window.tv1.tree()), "A,C");
    EXPECT_EQ(seen, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(window.tv1.selected(), FindNode(window.tv1.tree(), "C"));
}

} // namespace
} // namespace kv::test
