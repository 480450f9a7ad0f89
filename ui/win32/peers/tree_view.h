#pragma once
// The menu tree on screen: a tree control that follows the model node by node. Which item shows
// which node is known here only; what the user does in it goes back to the control as events.

#include "core/menu_tree.h"
#include "ui/tree_view.h"
#include "window.h"

#include <commctrl.h>

#include <unordered_map>
#include <vector>

namespace kv::ui::win32 {

class TreeViewPeer : public WindowPeer, public ui::TreeViewPeer {
public:
    TreeViewPeer(ui::TreeView& view, PeerContext& context);
    ~TreeViewPeer() override;
    void changed(ui::Property property) override;
    void rescale() override;
    MenuNode* nodeAt(int x, int y) const override;

private:
    // An item of the control and the level of its node, which tells how deep a delete of the
    // item would make the control recurse.
    struct ShownItem {
        HTREEITEM item = nullptr;
        int level = 0;
    };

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
    // Lets the form's pending paints through now and then while an update goes on.
    void keepPaintingWithinAnUpdate();

    // Hands a request of the peer's own straight to the control: the hook on the window is there
    // for what the user does, and under Wine each message through it costs a call to the server.
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam) const;
    void insert(MenuNode& node);
    void insertSubtree(MenuNode& root);
    // Within an update, lets the control measure the items taken so far once there are many.
    void measureNowAndThen();
    // Fills the empty control with the model and shows its current node.
    void showWholeTree();
    void deleteSubtree(const MenuNode& root);
    void deleteAllItems();
    void deleteSlices(std::vector<ShownItem> tops) const;
    void deleteItem(HTREEITEM item) const;
    void showExpanded(const MenuNode& node) const;
    void showSelection();
    void showImages() const;
    HTREEITEM itemOf(const MenuNode* node) const;

    ui::TreeView& view_;
    WNDPROC control_ = nullptr;
    // The tree was emptied inside an update, as a refresh does before it reads the menu again:
    // the control stays empty until the update ends and then takes the whole tree at once, so
    // what the update adds and takes away again (the items that are not available here) costs
    // the control nothing, and no selection is shown on the way.
    bool refilling_ = false;
    // Redraw is off for an update; the items taken since the control last measured them.
    bool redrawOff_ = false;
    int unmeasured_ = 0;
    // The window keeps its picture on screen for the update.
    bool keepsPicture_ = false;
    std::unordered_map<const MenuNode*, ShownItem> items_;
};

} // namespace kv::ui::win32
