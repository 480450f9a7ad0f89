#include "tree_view.h"

#include "core/scoped_flag.h"

namespace kv::ui {

TreeView::TreeView(Control* parent, std::string name) : Control(parent, std::move(name)) {
    tree_.setObserver(this);
}

TreeView::~TreeView() { tree_.setObserver(nullptr); }

void TreeView::select(MenuNode* node) {
    if (selected_ == node)
        return;
    selected_ = node;
    notify(Property::State);
    if (onChange)
        raise([&] { onChange(node); });
}

void TreeView::selectedByUser(MenuNode* node) {
    if (followingModel_ || selected_ == node)
        return;
    selected_ = node;
    if (onChange)
        raise([&] { onChange(node); });
}

void TreeView::forwardQuietly(const std::function<void()>& toPeer) {
    if (!modelPeer_)
        return;
    const ScopedFlag following(followingModel_);
    toPeer();
}

void TreeView::doubleClick() { raise(onDblClick); }

void TreeView::mouseDown(MouseButton button, int x, int y) {
    if (onMouseDown)
        raise([&] { onMouseDown(button, x, y); });
}

bool TreeView::mayEditCaption(MenuNode& node) const {
    bool allowEdit = !readOnly_;
    if (allowEdit && onEditing)
        raise([&] { onEditing(node, allowEdit); });
    return allowEdit;
}

void TreeView::captionEdited(MenuNode& node, std::string caption) {
    if (mayEditCaption(node))
        tree_.setCaption(node, std::move(caption));
}

void TreeView::nodeInserted(MenuNode& node) {
    if (modelPeer_)
        modelPeer_->nodeInserted(node);
}

void TreeView::nodeRemoving(MenuNode& node) {
    // The current node leaves with its subtree: there is no current node afterwards, and no
    // report is made that could reach a record on its way out.
    if (selected_ && selected_->isWithin(node))
        selected_ = nullptr;
    forwardQuietly([&] { modelPeer_->nodeRemoving(node); });
}

void TreeView::nodeMoved(MenuNode& node) {
    forwardQuietly([&] { modelPeer_->nodeMoved(node); });
}

void TreeView::captionChanged(MenuNode& node) {
    if (modelPeer_)
        modelPeer_->captionChanged(node);
}

void TreeView::imageChanged(MenuNode& node) {
    if (modelPeer_)
        modelPeer_->imageChanged(node);
}

void TreeView::expandedChanged(MenuNode& node) {
    if (modelPeer_)
        modelPeer_->expandedChanged(node);
}

void TreeView::treeClearing() {
    selected_ = nullptr;
    forwardQuietly([&] { modelPeer_->treeClearing(); });
}

void TreeView::updateBegun() {
    if (modelPeer_)
        modelPeer_->updateBegun();
}

void TreeView::updateEnded() {
    if (modelPeer_)
        modelPeer_->updateEnded();
}

} // namespace kv::ui
