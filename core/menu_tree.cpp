/*
 * Keeps the menu as an ordered forest of linked nodes and tells an optional observer about
 * changes. New nodes pass through link, which appends them to their parent's children or to the
 * roots; a move unlinks a node with its subtree, links it elsewhere and finishes in afterMove. The
 * observer hears of insertions, moves and property changes once they are made, but of a removal or
 * a clearing beforehand, while the nodes still exist. Positions are pre-order indexes, found by
 * walking from the first root.
 */
#include "menu_tree.h"

#include "errors.h"

#include <exception>
#include <new>

namespace kv {

// The pre-order successor: the first child, or else the next sibling of the nearest node on the
// way up that has one. With roots A and D, B under A and C under B, the step from C climbs past B
// to A and gives D.
MenuNode* MenuNode::next() const {
    if (firstChild_)
        return firstChild_;
    for (const MenuNode* n = this; n; n = n->parent_)
        if (n->next_)
            return n->next_;
    return nullptr;
}

int MenuNode::level() const {
    int level = 0;
    for (const MenuNode* n = parent_; n; n = n->parent_)
        ++level;
    return level;
}

// A node counts as within itself, which is how the moves also refuse a node as its own
// destination.
bool MenuNode::isWithin(const MenuNode& other) const {
    for (const MenuNode* n = this; n; n = n->parent_)
        if (n == &other)
            return true;
    return false;
}

MenuTree::~MenuTree() {
    // No observer is told: whoever owns the view owns the tree and is going away with it.
    observer_ = nullptr;
    // With the observer gone, clear() has no callback error to rethrow out of the destructor.
    clear();
}

// Takes time proportional to the index; a node outside this tree yields the total count.
std::size_t MenuTree::absoluteIndex(const MenuNode& node) const {
    std::size_t index = 0;
    for (const MenuNode* n = firstRoot_; n && n != &node; n = n->next())
        ++index;
    return index;
}

// The range check is what lets the loop below follow next() without meeting null; an empty tree
// rejects any index.
MenuNode& MenuTree::nodeAt(long long index) const {
    if (index < 0 || static_cast<unsigned long long>(index) >= count_)
        throw InvalidIndex();
    MenuNode* n = firstRoot_;
    for (long long i = 0; i < index; ++i)
        n = n->next();
    return *n;
}

// The sibling merely selects the parent: the new node goes to the end of that list, not beside it.
// Null adds a root.
MenuNode& MenuTree::addSibling(MenuNode* sibling, std::string caption, TMyRun data) {
    return link(sibling ? sibling->parent_ : nullptr, std::move(caption), std::move(data));
}

MenuNode& MenuTree::addChild(MenuNode* parent, std::string caption, TMyRun data) {
    return link(parent, std::move(caption), std::move(data));
}

MenuNode& MenuTree::link(MenuNode* parent, std::string&& caption, TMyRun&& data) {
    auto* node = new (nodes_.take()) MenuNode(std::move(caption), std::move(data));
    linkLast(*node, parent);
    ++count_;
    // Called last, so the observer sees a node already linked and counted; if it throws, the node
    // stays in the tree.
    if (observer_)
        observer_->nodeInserted(*node);
    return *node;
}

void MenuTree::linkLast(MenuNode& node, MenuNode* parent) {
    // References to the list's end pointers let the same code serve children and roots. The count
    // is left to link, because moves come here too.
    MenuNode*& first = parent ? parent->firstChild_ : firstRoot_;
    MenuNode*& last = parent ? parent->lastChild_ : lastRoot_;
    node.parent_ = parent;
    node.prev_ = last;
    node.next_ = nullptr;
    if (last)
        last->next_ = &node;
    else
        first = &node;
    last = &node;
}

// The node must be unlinked already. The list's last pointer needs no update, as dest still
// follows the node.
void MenuTree::linkBefore(MenuNode& node, MenuNode& dest) {
    MenuNode* parent = dest.parent_;
    MenuNode*& first = parent ? parent->firstChild_ : firstRoot_;
    node.parent_ = parent;
    node.next_ = &dest;
    node.prev_ = dest.prev_;
    if (dest.prev_)
        dest.prev_->next_ = &node;
    else
        first = &node;
    dest.prev_ = &node;
}

// Detaches the node with its subtree intact and leaves the count alone, so that moves and removals
// can share it.
void MenuTree::unlink(MenuNode& node) {
    MenuNode* parent = node.parent_;
    MenuNode*& first = parent ? parent->firstChild_ : firstRoot_;
    MenuNode*& last = parent ? parent->lastChild_ : lastRoot_;
    if (node.prev_)
        node.prev_->next_ = node.next_;
    else
        first = node.next_;
    if (node.next_)
        node.next_->prev_ = node.prev_;
    else
        last = node.prev_;
    node.parent_ = node.prev_ = node.next_ = nullptr;
}

// Deletes an unlinked subtree without recursion, so that a menu nested a hundred thousand levels
// deep cannot exhaust the stack. Returns the number of nodes deleted.
std::size_t MenuTree::destroySubtree(MenuNode* root) {
    std::size_t deleted = 0;
    MenuNode* current = root;
    while (current) {
        if (current->firstChild_) {
            current = current->firstChild_;
            continue;
        }
        MenuNode* following = nullptr;
        // The root's own siblings must not be followed: clear() passes roots whose next_ is still
        // set.
        if (current != root) {
            MenuNode* parent = current->parent_;
            parent->firstChild_ = current->next_; // current is always its parent's first child here
            if (!current->next_)
                parent->lastChild_ = nullptr;
            // Read before the node is given back. For R with children X and Y the order is X, Y,
            // R: once its children are gone, R looks like a leaf.
            following = current->next_ ? current->next_ : parent;
        }
        nodes_.give(current);
        ++deleted;
        current = following;
    }
    return deleted;
}

void MenuTree::remove(MenuNode& node) {
    std::exception_ptr observerError;
    if (observer_) {
        try {
            observer_->nodeRemoving(node);
        } catch (...) {
            // Held until the node is gone, so a failing view cannot keep it in the tree.
            observerError = std::current_exception();
        }
    }
    // Saved here because unlink resets it; the parent can be judged childless only afterwards.
    MenuNode* parent = node.parent_;
    unlink(node);
    count_ -= destroySubtree(&node);
    collapseIfChildless(parent);
    if (observerError)
        std::rethrow_exception(observerError);
}

void MenuTree::clear() {
    // As with a removal, a failing view must not keep the nodes in the tree: a refresh would
    // otherwise fill the new menu in after the old one.
    std::exception_ptr observerError;
    if (observer_ && firstRoot_) {
        try {
            observer_->treeClearing();
        } catch (...) {
            observerError = std::current_exception();
        }
    }
    while (MenuNode* root = firstRoot_) {
        // The head advances before the root it came from is destroyed.
        firstRoot_ = root->next_;
        destroySubtree(root);
    }
    lastRoot_ = nullptr;
    count_ = 0;
    if (observerError)
        std::rethrow_exception(observerError);
}

void MenuTree::moveBefore(MenuNode& node, MenuNode& dest) {
    // Moving a node before itself or its own descendant would cut the subtree off in a cycle, so
    // the call does nothing.
    if (dest.isWithin(node))
        return;
    MenuNode* formerParent = node.parent_;
    unlink(node);
    linkBefore(node, dest);
    afterMove(node, formerParent);
}

void MenuTree::moveInto(MenuNode& node, MenuNode& dest) {
    if (dest.isWithin(node))
        return;
    MenuNode* formerParent = node.parent_;
    unlink(node);
    // The node becomes the last child, even if it was already a child of dest.
    linkLast(node, &dest);
    afterMove(node, formerParent);
}

void MenuTree::afterMove(MenuNode& node, MenuNode* formerParent) {
    if (observer_)
        observer_->nodeMoved(node);
    if (node.parent_)
        setExpanded(*node.parent_, true);
    // Comes after the relinking: a move within one parent finds it still has children and leaves
    // it expanded.
    collapseIfChildless(formerParent);
}

void MenuTree::collapseIfChildless(MenuNode* node) {
    if (node && !node->hasChildren())
        setExpanded(*node, false);
}

void MenuTree::setCaption(MenuNode& node, std::string caption) {
    // Changes the caption alone; the node's data keeps its own Name.
    node.caption_ = std::move(caption);
    if (observer_)
        observer_->captionChanged(node);
}

void MenuTree::setImages(MenuNode& node, int imageIndex, int selectedIndex) {
    node.imageIndex_ = imageIndex;
    node.selectedIndex_ = selectedIndex;
    if (observer_)
        observer_->imageChanged(node);
}

void MenuTree::setExpanded(MenuNode& node, bool expanded) {
    // An unchanged state ends here, so the observer is not called again if it passes the same
    // state back.
    if (node.expanded_ == expanded)
        return;
    node.expanded_ = expanded;
    if (observer_)
        observer_->expandedChanged(node);
}

void MenuTree::expandAll() {
    for (MenuNode* n = firstRoot_; n; n = n->next())
        if (n->hasChildren())
            setExpanded(*n, true);
}

void MenuTree::collapseAll() {
    for (MenuNode* n = firstRoot_; n; n = n->next())
        setExpanded(*n, false);
}

void MenuTree::beginUpdate() {
    // Updates nest: the observer hears the outermost begin and its matching end, not the inner
    // pairs.
    if (updateDepth_++ == 0 && observer_)
        observer_->updateBegun();
}

void MenuTree::endUpdate() {
    // An end without a begin is ignored and cannot take the depth below zero.
    if (updateDepth_ > 0 && --updateDepth_ == 0 && observer_)
        observer_->updateEnded();
}

} // namespace kv
