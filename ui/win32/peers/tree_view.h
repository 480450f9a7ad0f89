#pragma once
// The menu tree on screen: a tree control that follows the model node by node. Which item shows
// which node is known here only; what the user does in it goes back to the control as events.

#include "core/menu_tree.h"
#include "ui/tree_view.h"
#include "window.h"

#include <commctrl.h>

#include <unordered_map>

namespace kv::win32 {

class TreeViewPeer : public WindowPeer, private TreeObserver {
public:
    TreeViewPeer(ui::TreeView& view, PeerContext& context);
    void changed(ui::Property property) override;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool onNotify(const NMHDR& header, LRESULT& result);

    void nodeInserted(MenuNode& node) override;
    void nodeRemoving(MenuNode& node) override;
    void nodeMoved(MenuNode& node) override;
    void captionChanged(MenuNode& node) override;
    void imageChanged(MenuNode& node) override;
    void expandedChanged(MenuNode& node) override;
    void treeClearing() override;
    void updateBegun() override;
    void updateEnded() override;

    void insert(MenuNode& node);
    void insertSubtree(MenuNode& root);
    void deleteSubtree(const MenuNode& root);
    void showExpanded(const MenuNode& node) const;
    void showSelection();
    void showImages() const;
    HTREEITEM itemOf(const MenuNode* node) const;
    MenuNode* nodeAt(int x, int y) const;

    ui::TreeView& view_;
    std::unordered_map<const MenuNode*, HTREEITEM> items_;
};

} // namespace kv::win32
