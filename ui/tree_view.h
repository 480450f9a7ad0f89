#pragma once
// The menu tree on screen. It owns the menu model and the selection; its peer follows the model
// through the model's notifications, and no decision reads the real tree control back.

#include "control.h"
#include "core/menu_tree.h"
#include "tree_view_peer.h"

#include <functional>
#include <string>
#include <unordered_set>

namespace kv::sys {
class ImageList;
} // namespace kv::sys

namespace kv::ui {

enum class MouseButton { Left, Right, Middle };
// The keys of the tree that the windows act on; the control keeps its own handling of the rest.
enum class TreeKey { Enter, Escape, Backspace, Up, Down, F5 };

class PopupMenu;

class TreeView : public Control, private TreeObserver {
public:
    TreeView(Control* parent, std::string name);
    ~TreeView() override;
    ControlKind kind() const override { return ControlKind::TreeView; }

    MenuTree& tree() { return tree_; }
    const MenuTree& tree() const { return tree_; }

    // The current node, on which every operation acts.
    MenuNode* selected() const { return selected_; }
    // Makes a node current (or none); raises onChange when the current node changes.
    void select(MenuNode* node);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) {
        readOnly_ = readOnly;
        notify(Property::ReadOnly);
    }
    int indent() const { return indent_; }
    void setIndent(int pixels) {
        indent_ = pixels;
        notify(Property::Indent);
    }

    // A greyed node is drawn in grey text: it is shown for what it tells, not for use.
    bool greyed(const MenuNode& node) const { return anyGreyed() && greyed_.count(&node) != 0; }
    bool anyGreyed() const { return !greyed_.empty(); }
    void setGreyed(MenuNode& node, bool greyed);

    // The pictures of the nodes, by their image indexes; the list belongs to whoever set it and
    // must outlive the tree's use of it.
    sys::ImageList* images() const { return images_; }
    void setImages(sys::ImageList* images) {
        images_ = images;
        notify(Property::Icon);
    }

    // The menu that a right click on the tree opens; without one the form's menu opens.
    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }

    // What the user did, reported by the peer (or a test).
    void selectedByUser(MenuNode* node);
    void doubleClick();
    void mouseDown(MouseButton button, int x, int y);
    // A key pressed, and a printable character typed (in Windows-1251), while the tree has the
    // focus; true when a handler took it, and the control's own handling is skipped then.
    bool keyDown(TreeKey key);
    bool keyPress(char character);
    // Whether the user may edit a caption in place now: never while read-only, and not while
    // onEditing refuses. Asked when an edit begins and again when it ends.
    bool mayEditCaption(MenuNode& node) const;
    // The user finished editing a caption in place; the caption changes only if it still may.
    void captionEdited(MenuNode& node, std::string caption);
    // The user opened or closed a node in the real control, which the model must know so that
    // expanding or collapsing everything reaches that node too.
    void expandedByUser(MenuNode& node, bool expanded) { tree_.setExpanded(node, expanded); }

    // The node at a point of the control, or none; the peer answers, and a headless tree has none.
    MenuNode* nodeAt(int x, int y) const;

    std::function<void(MenuNode* node)> onChange;
    // Setting allowEdit to false refuses an in-place edit of the node's caption.
    std::function<void(MenuNode& node, bool& allowEdit)> onEditing;
    std::function<void()> onDblClick;
    std::function<void(MouseButton button, int x, int y)> onMouseDown;
    // Raised by the peer between the items while it shows many nodes at once (the whole tree
    // that a refresh read), so that the window can let its messages run there. The tree is whole
    // then, and its handler must not change it.
    std::function<void()> whileShowingMany;
    // A handler sets handled to true when it took the key.
    std::function<void(TreeKey key, bool& handled)> onKeyDown;
    std::function<void(char character, bool& handled)> onKeyPress;

private:
    // Its peer must be a TreeViewPeer.
    void acceptPeer(ControlPeer* peer) override;
    // The peer while it is attached.
    TreeViewPeer* treePeer() const { return attachedPeer() ? treePeer_ : nullptr; }

    void nodeInserted(MenuNode& node) override;
    void nodeRemoving(MenuNode& node) override;
    void nodeMoved(MenuNode& node) override;
    void captionChanged(MenuNode& node) override;
    void imageChanged(MenuNode& node) override;
    void expandedChanged(MenuNode& node) override;
    void treeClearing() override;
    void updateBegun() override;
    void updateEnded() override;

    MenuTree tree_;
    MenuNode* selected_ = nullptr;
    TreeViewPeer* treePeer_ = nullptr;
    PopupMenu* popupMenu_ = nullptr;
    sys::ImageList* images_ = nullptr;
    // While the peer deletes, moves or clears items, the real control reports selection changes
    // of its own, to nodes that may be on their way out: those echoes are dropped, so that
    // nothing reads a released record and a move raises no selection change.
    void forwardQuietly(const std::function<void(TreeViewPeer&)>& toPeer);
    bool followingModel_ = false;
    // Forgets the greyed nodes of a subtree that leaves the tree, whose places the tree may reuse.
    void forgetGreyed(const MenuNode& root);
    std::unordered_set<const MenuNode*> greyed_;
    bool readOnly_ = true;
    int indent_ = 19;
};

} // namespace kv::ui
