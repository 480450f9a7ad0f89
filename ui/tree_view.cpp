/*
 * Sits between the menu model and the control on screen. Changes to the model arrive here as
 * observer calls and go on to the peer, if one is attached; what the user does arrives from the
 * peer and goes to the handlers or into the model. The selection and the set of greyed nodes are
 * kept here as plain node pointers, so both must be cleared of a node before the model releases
 * it. Without a peer the state and the handlers work just the same.
 */
#include "tree_view.h"

#include "core/scoped_flag.h"
#include "core/tree_walk.h"

#include <stdexcept>

namespace kv::ui {

TreeView::TreeView(Control* parent, std::string name) : Control(parent, std::move(name)) {
    tree_.setObserver(this);
}

TreeView::~TreeView() {
    // The model is a member and outlives this body, so it must stop reporting to a view that is
    // already being taken apart.
    tree_.setObserver(nullptr);
}

// A null peer is accepted and clears the pointer; a peer of another kind is refused before
// anything is stored.
void TreeView::acceptPeer(ControlPeer* peer) {
    auto* treePeer = dynamic_cast<TreeViewPeer*>(peer);
    if (peer && !treePeer)
        throw std::invalid_argument("the peer of tree view " + name() + " does not follow a tree");
    treePeer_ = treePeer;
}

MenuNode* TreeView::nodeAt(int x, int y) const {
    const TreeViewPeer* peer = treePeer();
    return peer ? peer->nodeAt(x, y) : nullptr;
}

void TreeView::select(MenuNode* node) {
    if (selected_ == node)
        return;
    // Stored before anyone is told: a handler that reads selected() sees the new node, and if the
    // control echoes the change, selectedByUser finds the node already current and does not raise
    // onChange again.
    selected_ = node;
    notify(Property::Selection);
    if (onChange)
        raise([&] { onChange(node); });
}

// Unlike select, this sends no Selection notification, because the control already shows the
// choice. Reports made while forwardQuietly is running are dropped.
void TreeView::selectedByUser(MenuNode* node) {
    if (followingModel_ || selected_ == node)
        return;
    selected_ = node;
    if (onChange)
        raise([&] { onChange(node); });
}

void TreeView::forwardQuietly(const std::function<void(TreeViewPeer&)>& toPeer) {
    TreeViewPeer* peer = treePeer();
    if (!peer)
        return;
    const ScopedFlag following(followingModel_);
    toPeer(*peer);
}

void TreeView::setGreyed(MenuNode& node, bool greyed) {
    // insert reports false for a node already greyed, and erase returns 0 for one that was not, so
    // greying a node twice notifies once.
    if (greyed ? !greyed_.insert(&node).second : greyed_.erase(&node) == 0)
        return;
    notify(Property::Greyed);
}

void TreeView::forgetGreyed(const MenuNode& root) {
    if (greyed_.empty())
        return;
    greyed_.erase(&root);
    // The walk starts at the first child and covers its siblings and all below them. Started at
    // the root, it would also take the root's own siblings, which stay in the tree; hence the root
    // is erased separately.
    WalkSiblingsAndDescendants(root.firstChild(), [this](const MenuNode& node, std::size_t) { greyed_.erase(&node); });
}

void TreeView::doubleClick() {
    raise(onDblClick);
}

void TreeView::mouseDown(MouseButton button, int x, int y) {
    if (onMouseDown)
        raise([&] { onMouseDown(button, x, y); });
}

bool TreeView::keyDown(TreeKey key) {
    // Stays false without a handler, which leaves the key to the control.
    bool handled = false;
    if (onKeyDown)
        raise([&] { onKeyDown(key, handled); });
    return handled;
}

bool TreeView::keyPress(char character) {
    bool handled = false;
    if (onKeyPress)
        raise([&] { onKeyPress(character, handled); });
    return handled;
}

bool TreeView::mayEditCaption(MenuNode& node) const {
    bool allowEdit = !readOnly_;
    // A read-only tree refuses without asking onEditing, so a handler can narrow the permission
    // but cannot grant it.
    if (allowEdit && onEditing)
        raise([&] { onEditing(node, allowEdit); });
    return allowEdit;
}

void TreeView::captionEdited(MenuNode& node, std::string caption) {
    if (mayEditCaption(node))
        tree_.setCaption(node, std::move(caption));
}

void TreeView::nodeInserted(MenuNode& node) {
    if (TreeViewPeer* peer = treePeer())
        peer->nodeInserted(node);
}

void TreeView::nodeRemoving(MenuNode& node) {
    // The current node leaves with its subtree: there is no current node afterwards, and no
    // report is made that could reach a record on its way out.
    if (selected_ && selected_->isWithin(node))
        selected_ = nullptr;
    // Has to happen while the node still has its children, since the walk follows them.
    forgetGreyed(node);
    forwardQuietly([&](TreeViewPeer& peer) { peer.nodeRemoving(node); });
}

void TreeView::nodeMoved(MenuNode& node) {
    forwardQuietly([&](TreeViewPeer& peer) { peer.nodeMoved(node); });
}

void TreeView::captionChanged(MenuNode& node) {
    if (TreeViewPeer* peer = treePeer())
        peer->captionChanged(node);
}

void TreeView::imageChanged(MenuNode& node) {
    if (TreeViewPeer* peer = treePeer())
        peer->imageChanged(node);
}

void TreeView::expandedChanged(MenuNode& node) {
    if (TreeViewPeer* peer = treePeer())
        peer->expandedChanged(node);
}

void TreeView::treeClearing() {
    // Everything is leaving, so both are emptied at once without a walk, and before the peer hears
    // of it. As with a removal, onChange is not raised.
    selected_ = nullptr;
    greyed_.clear();
    forwardQuietly([&](TreeViewPeer& peer) { peer.treeClearing(); });
}

void TreeView::updateBegun() {
    if (TreeViewPeer* peer = treePeer())
        peer->updateBegun();
}

void TreeView::updateEnded() {
    if (TreeViewPeer* peer = treePeer())
        peer->updateEnded();
}

} // namespace kv::ui
