#pragma once
// The menu as an ordered forest. Each node owns its record by value, so a record lives exactly as
// long as its node is in the tree and nothing can reach it afterwards. Nodes are reached through
// plain pointers that stay valid until the node leaves the tree; every change goes through
// MenuTree, which tells its observer so that a view can follow.

#include "my_run.h"
#include "slot_pool.h"

#include <cstddef>
#include <string>

namespace kv {

class MenuTree;

class MenuNode {
public:
    MenuNode(const MenuNode&) = delete;
    MenuNode& operator=(const MenuNode&) = delete;

    const std::string& caption() const { return caption_; }
    TMyRun& data() { return data_; }
    const TMyRun& data() const { return data_; }
    int imageIndex() const { return imageIndex_; }
    int selectedIndex() const { return selectedIndex_; }
    bool expanded() const { return expanded_; }

    MenuNode* parent() const { return parent_; }
    MenuNode* firstChild() const { return firstChild_; }
    MenuNode* lastChild() const { return lastChild_; }
    MenuNode* nextSibling() const { return next_; }
    MenuNode* prevSibling() const { return prev_; }
    bool hasChildren() const { return firstChild_ != nullptr; }
    // The node after this one in pre-order, or nullptr after the last node.
    MenuNode* next() const;
    // Number of ancestors; 0 for a root. Costs the depth of the node.
    int level() const;
    // True when this node is `other` or one of its descendants.
    bool isWithin(const MenuNode& other) const;

private:
    friend class MenuTree;
    MenuNode(std::string&& caption, TMyRun&& data) : caption_(std::move(caption)), data_(std::move(data)) {}

    std::string caption_;
    TMyRun data_;
    int imageIndex_ = 0;
    int selectedIndex_ = 0;
    bool expanded_ = false;
    MenuNode* parent_ = nullptr;
    MenuNode* firstChild_ = nullptr;
    MenuNode* lastChild_ = nullptr;
    MenuNode* prev_ = nullptr;
    MenuNode* next_ = nullptr;
};

// What a view of the tree is told. Removal and clearing are announced while the nodes still
// exist; everything else after the change.
class TreeObserver {
public:
    virtual ~TreeObserver() = default;
    virtual void nodeInserted(MenuNode& node) = 0;
    virtual void nodeRemoving(MenuNode& node) = 0; // the node and its subtree are about to go
    virtual void nodeMoved(MenuNode& node) = 0;    // the node with its subtree stands at its new place
    virtual void captionChanged(MenuNode& node) = 0;
    virtual void imageChanged(MenuNode& node) = 0;
    virtual void expandedChanged(MenuNode& node) = 0;
    virtual void treeClearing() = 0; // every node is about to go
    virtual void updateBegun() = 0;
    virtual void updateEnded() = 0;
};

class MenuTree {
public:
    MenuTree() = default;
    ~MenuTree();
    MenuTree(const MenuTree&) = delete;
    MenuTree& operator=(const MenuTree&) = delete;

    void setObserver(TreeObserver* observer) { observer_ = observer; }

    MenuNode* firstNode() const { return firstRoot_; }
    MenuNode* lastRoot() const { return lastRoot_; }
    std::size_t count() const { return count_; }
    bool empty() const { return count_ == 0; }

    // Position in pre-order, from 0. Costs a walk up to the node.
    std::size_t absoluteIndex(const MenuNode& node) const;
    // The node at a pre-order position; InvalidIndexError ("Invalid index") outside 0..count-1.
    MenuNode& nodeAt(long long index) const;

    // Appends at the end of the sibling list of `sibling` (the roots when it is none or a root).
    MenuNode& addSibling(MenuNode* sibling, std::string caption, TMyRun data = {});
    // Appends as the last child of `parent` (a new last root when it is none).
    MenuNode& addChild(MenuNode* parent, std::string caption, TMyRun data = {});

    // Takes the node and its subtree out of the tree; their records go with them. A parent left
    // without children is collapsed. When the observer fails, the node is removed all the same
    // and the observer's error is passed on.
    void remove(MenuNode& node);
    // Takes every node out of the tree; a failing observer is passed on the same way.
    void clear();

    // Moves the node with its subtree before `dest`, among dest's siblings, or to the end of
    // dest's children. Nothing happens when dest lies in the moved node's own subtree. The new
    // parent is expanded; a former parent left without children is collapsed.
    void moveBefore(MenuNode& node, MenuNode& dest);
    void moveInto(MenuNode& node, MenuNode& dest);

    void setCaption(MenuNode& node, std::string caption);
    void setImages(MenuNode& node, int imageIndex, int selectedIndex);
    void setExpanded(MenuNode& node, bool expanded);
    void expandAll();
    void collapseAll();

    void beginUpdate();
    void endUpdate();
    bool updating() const { return updateDepth_ > 0; }

private:
    // Takes the texts by reference: a menu being read hands over five of them per node.
    MenuNode& link(MenuNode* parent, std::string&& caption, TMyRun&& data);
    void unlink(MenuNode& node);
    void linkLast(MenuNode& node, MenuNode* parent);
    void linkBefore(MenuNode& node, MenuNode& dest);
    void afterMove(MenuNode& node, MenuNode* formerParent);
    void collapseIfChildless(MenuNode* node);
    std::size_t destroySubtree(MenuNode* node);

    MenuNode* firstRoot_ = nullptr;
    MenuNode* lastRoot_ = nullptr;
    std::size_t count_ = 0;
    int updateDepth_ = 0;
    TreeObserver* observer_ = nullptr;
    // The room of every node; the destructor has destroyed the nodes before it goes.
    SlotPool<MenuNode> nodes_;
};

} // namespace kv
