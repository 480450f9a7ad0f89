/*
 * Walks a tree by its child, sibling and parent links, recording each node's level, caption and
 * data in pre-order. CheckLinks runs on a node before the walk leaves it, so a wrong back link
 * aborts there instead of sending the climb astray. The node pointers gathered on the way are then
 * the reference for next(), count() and the index lookups.
 */
#include "tree_checks.h"

#include "core/errors.h"
#include "fuzz_check.h"

namespace kv::fuzz {
namespace {

void CheckLinks(const MenuNode& node) {
    if (MenuNode* child = node.firstChild()) {
        FUZZ_CHECK(child->parent() == &node);
        FUZZ_CHECK(child->prevSibling() == nullptr);
        FUZZ_CHECK(node.lastChild() != nullptr && node.lastChild()->nextSibling() == nullptr);
        FUZZ_CHECK(node.lastChild()->parent() == &node);
    } else {
        FUZZ_CHECK(node.lastChild() == nullptr);
    }
    // Comparing neighbours is enough: the parent checked on the first child carries along the
    // chain, one sibling at a time.
    if (MenuNode* next = node.nextSibling()) {
        FUZZ_CHECK(next->prevSibling() == &node);
        FUZZ_CHECK(next->parent() == node.parent());
    }
}

bool ThrowsInvalidIndex(const MenuTree& tree, long long index) {
    try {
        tree.nodeAt(index);
    } catch (const InvalidIndexError&) {
        return true;
    }
    return false;
}

} // namespace

std::vector<FlatNode> CheckTree(const MenuTree& tree) {
    // Walked by hand, not with core/tree_walk.h: the writers whose output is checked here walk
    // with that, and the links it follows are what this checks.
    std::vector<const MenuNode*> nodes;
    std::vector<FlatNode> flat;
    const MenuNode* lastRoot = nullptr;
    int level = 0;
    for (const MenuNode* n = tree.firstNode(); n;) {
        CheckLinks(*n);
        if (level == 0) {
            FUZZ_CHECK(n->parent() == nullptr);
            lastRoot = n;
        }
        nodes.push_back(n);
        flat.push_back({level, n->caption(), n->data()});
        if (n->firstChild()) {
            n = n->firstChild();
            ++level;
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling. After the last root the parent is
        // null, which ends both loops with level at -1, no longer used.
        while (n && !n->nextSibling()) {
            n = n->parent();
            --level;
        }
        if (n)
            n = n->nextSibling();
    }
    FUZZ_CHECK(tree.count() == nodes.size());
    FUZZ_CHECK(tree.empty() == nodes.empty());
    FUZZ_CHECK(tree.lastRoot() == lastRoot);

    std::size_t reached = 0;
    for (const MenuNode* n = tree.firstNode(); n; n = n->next()) {
        // The size test comes first, so a next() chain that loops or runs too long stops here
        // before nodes is read past its end.
        FUZZ_CHECK(reached < nodes.size() && nodes[reached] == n);
        ++reached;
    }
    FUZZ_CHECK(reached == nodes.size());

    // The index lookups walk the tree, so a few places stand for all: both ends and the middle.
    if (!nodes.empty()) {
        for (const std::size_t i : {std::size_t{0}, nodes.size() / 2, nodes.size() - 1}) {
            FUZZ_CHECK(&tree.nodeAt(static_cast<long long>(i)) == nodes[i]);
            FUZZ_CHECK(tree.absoluteIndex(*nodes[i]) == i);
            FUZZ_CHECK(nodes[i]->level() == flat[i].level);
        }
    }
    FUZZ_CHECK(ThrowsInvalidIndex(tree, -1));
    // In an empty tree this asks for index 0, which must be refused too.
    FUZZ_CHECK(ThrowsInvalidIndex(tree, static_cast<long long>(nodes.size())));
    return flat;
}

} // namespace kv::fuzz
