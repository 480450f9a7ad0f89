#include "tree_view.h"

#include "popup_menu.h"
#include "reflection.h"
#include "sys/win32/image_list.h"
#include "sys/win32/text.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace kv::ui::win32 {
namespace {

// The control deletes an item's subtree by recursion, a stack frame per level: a menu nested some
// ten thousand deep overflows the program's stack. Deep items therefore go first, in slices of at
// most this many levels, so that no delete recurses further.
constexpr int kLevelsPerDelete = 256;

// With redraw off the control leaves the width of each new item to be worked out when redraw
// comes back on, all in that one message: under Wine some 10 ms per thousand items, in which the
// window answers nothing. Switched on and off again after every so many items, it measures them
// in parts, between which the window's messages may run.
constexpr int kItemsPerMeasure = 1024;

bool StartsASlice(int level) {
    return level > 0 && level % kLevelsPerDelete == 0;
}

MenuNode* NodeOf(LPARAM param) {
    return reinterpret_cast<MenuNode*>(param);
}

// The node after `node` in pre-order that still lies within `root`'s subtree, or none.
MenuNode* NextWithin(const MenuNode& node, const MenuNode& root) {
    if (node.firstChild())
        return node.firstChild();
    for (const MenuNode* n = &node; n != &root; n = n->parent())
        if (n->nextSibling())
            return n->nextSibling();
    return nullptr;
}

// The keys that the view hears of; the control keeps the rest to itself.
std::optional<ui::TreeKey> TreeKeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_RETURN:
        return ui::TreeKey::Enter;
    case VK_ESCAPE:
        return ui::TreeKey::Escape;
    case VK_BACK:
        return ui::TreeKey::Backspace;
    case VK_UP:
        return ui::TreeKey::Up;
    case VK_DOWN:
        return ui::TreeKey::Down;
    case VK_F5:
        return ui::TreeKey::F5;
    default:
        return std::nullopt;
    }
}

// Enter and Esc would be the window's dialog keys; the tree asks for them.
bool WantsKeyItself(LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    return message && message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE);
}

} // namespace

TreeViewPeer::TreeViewPeer(ui::TreeView& view, PeerContext& context) : WindowPeer(view, context), view_(view) {
    const DWORD style = TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_SHOWSELALWAYS | WS_TABSTOP |
                        (view.readOnly() ? 0 : TVS_EDITLABELS);
    createCommonControl(WC_TREEVIEWW, style, WS_EX_CLIENTEDGE);
    control_ = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd(), GCLP_WNDPROC));
    showImages();
    showWholeTree();
}

TreeViewPeer::~TreeViewPeer() {
    // As its window goes, the control would delete what it holds by the same deep recursion: the
    // items go first, in slices, by what the peer knows of them, since the nodes are gone already.
    deleteAllItems();
}

void TreeViewPeer::changed(ui::Property property) {
    switch (property) {
    case ui::Property::Indent:
        send(TVM_SETINDENT, static_cast<WPARAM>(scale(view_.indent())), 0);
        break;
    case ui::Property::ReadOnly:
        setStyleBit(TVS_EDITLABELS, !view_.readOnly());
        break;
    case ui::Property::Selection:
        showSelection();
        break;
    case ui::Property::Icon:
        showImages();
        break;
    case ui::Property::Greyed:
        InvalidateRect(hwnd(), nullptr, FALSE);
        break;
    default:
        WindowPeer::changed(property);
        break;
    }
}

void TreeViewPeer::rescale() {
    WindowPeer::rescale();
    send(TVM_SETINDENT, static_cast<WPARAM>(scale(view_.indent())), 0);
    // The lines as high again as the new font and the images need.
    send(TVM_SETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
}

bool TreeViewPeer::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_GETDLGCODE:
        result = send(message, wParam, lParam) | (WantsKeyItself(lParam) ? DLGC_WANTMESSAGE : 0);
        return true;
    case WM_KEYDOWN: {
        const std::optional<ui::TreeKey> key = TreeKeyOf(wParam);
        result = 0;
        return key && view_.keyDown(*key);
    }
    case WM_CHAR: {
        // Printable characters only, and only those that the menu's code page can hold.
        const wchar_t typed = static_cast<wchar_t>(wParam);
        const std::string character = sys::win32::Narrow(std::wstring_view(&typed, 1));
        if (typed < L' ' || (character == "?" && typed != L'?'))
            return false;
        result = 0;
        return view_.keyPress(character.front());
    }
    case kReflectedNotify:
        return onNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
    // The press is reported before the control's own handling, which for the right button ends
    // in the popup menu: a handler can still make the node under the cursor current.
    case WM_LBUTTONDOWN:
        view_.mouseDown(ui::MouseButton::Left, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return false;
    case WM_RBUTTONDOWN:
        view_.mouseDown(ui::MouseButton::Right, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return false;
    case WM_MBUTTONDOWN:
        view_.mouseDown(ui::MouseButton::Middle, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return false;
    case WM_CONTEXTMENU: // from the keyboard
        // Without a menu of its own the request goes on to the form's.
        if (!view_.popupMenu())
            return false;
        OpenPopupMenu(*view_.popupMenu(), hwnd());
        return true;
    default:
        return false;
    }
}

bool TreeViewPeer::onNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
    case TVN_SELCHANGEDW:
        // The control's own changes while it follows the model (an item deleted or made again
        // elsewhere) and the echo of a selection the program made are dropped by the view.
        view_.selectedByUser(NodeOf(reinterpret_cast<const NMTREEVIEWW&>(header).itemNew.lParam));
        return true;
    case TVN_ITEMEXPANDEDW: {
        const TVITEMW& item = reinterpret_cast<const NMTREEVIEWW&>(header).itemNew;
        const auto state = send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item.hItem), TVIS_EXPANDED);
        view_.expandedByUser(*NodeOf(item.lParam), (state & TVIS_EXPANDED) != 0);
        return true;
    }
    case NM_RCLICK:
        // Answered here, the control sends no WM_CONTEXTMENU, which it would address to its
        // parent and so to the form's menu.
        if (!view_.popupMenu())
            return false;
        OpenPopupMenu(*view_.popupMenu(), hwnd());
        result = TRUE;
        return true;
    case NM_CUSTOMDRAW: {
        // The control reads the colour back from the notification it sent.
        auto& draw = const_cast<NMTVCUSTOMDRAW&>(reinterpret_cast<const NMTVCUSTOMDRAW&>(header));
        result = CDRF_DODEFAULT;
        // Asked item by item only while some node is greyed: each notification is a message more.
        if (draw.nmcd.dwDrawStage == CDDS_PREPAINT && view_.anyGreyed())
            result = CDRF_NOTIFYITEMDRAW;
        else if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && view_.greyed(*NodeOf(draw.nmcd.lItemlParam)))
            draw.clrText = GetSysColor(COLOR_GRAYTEXT);
        return true;
    }
    case NM_DBLCLK:
        view_.doubleClick();
        result = 0; // the control still opens or closes a group, as users expect
        return true;
    case TVN_BEGINLABELEDITW:
        result =
            view_.mayEditCaption(*NodeOf(reinterpret_cast<const NMTVDISPINFOW&>(header).item.lParam)) ? FALSE : TRUE;
        return true;
    case TVN_ENDLABELEDITW: {
        const TVITEMW& item = reinterpret_cast<const NMTVDISPINFOW&>(header).item;
        if (item.pszText)
            view_.captionEdited(*NodeOf(item.lParam), sys::win32::Narrow(item.pszText));
        // The item shows what the model now holds; the control itself changes nothing.
        result = FALSE;
        return true;
    }
    default:
        return false;
    }
}

LRESULT TreeViewPeer::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    // Once the window has gone with its parent's, there is no control left to ask.
    return hwnd() ? CallWindowProcW(control_, hwnd(), message, wParam, lParam) : 0;
}

HTREEITEM TreeViewPeer::itemOf(const MenuNode* node) const {
    const auto found = items_.find(node);
    return found == items_.end() ? nullptr : found->second.item;
}

void TreeViewPeer::insert(MenuNode& node) {
    std::wstring text = sys::win32::Wide(node.caption());
    const auto parent = items_.find(node.parent());
    const ShownItem shownParent = parent == items_.end() ? ShownItem{TVI_ROOT, -1} : parent->second;
    TVINSERTSTRUCTW insert{};
    insert.hParent = shownParent.item;
    // After the previous sibling's item, never at the end: the control finds the end of a list
    // by walking it, which makes filling a long menu quadratic.
    insert.hInsertAfter = node.prevSibling() ? itemOf(node.prevSibling()) : TVI_FIRST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = text.data();
    insert.item.iImage = node.imageIndex();
    insert.item.iSelectedImage = node.selectedIndex();
    insert.item.lParam = reinterpret_cast<LPARAM>(&node);
    const auto item = reinterpret_cast<HTREEITEM>(send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    if (item)
        items_[&node] = {item, shownParent.level + 1};
}

void TreeViewPeer::showWholeTree() {
    for (MenuNode* root = view_.tree().firstNode(); root; root = root->nextSibling())
        insertSubtree(*root);
    showSelection();
}

void TreeViewPeer::insertSubtree(MenuNode& root) {
    std::vector<const MenuNode*> open;
    for (MenuNode* n = &root; n; n = NextWithin(*n, root)) {
        if (view_.whileShowingMany)
            view_.whileShowingMany();
        insert(*n);
        measureNowAndThen();
        if (n->expanded())
            open.push_back(n);
    }
    // A group opens only once it has its children, and the deepest first: an item that opens
    // inside a closed one costs the control nothing, where each one opened on screen makes it
    // work out and draw its scroll bars again (under Wine some 10 ms a time).
    for (auto n = open.rbegin(); n != open.rend(); ++n)
        showExpanded(**n);
}

void TreeViewPeer::deleteSubtree(const MenuNode& root) {
    const HTREEITEM item = itemOf(&root);
    std::vector<ShownItem> tops;
    for (const MenuNode* n = NextWithin(root, root); n; n = NextWithin(*n, root)) {
        const auto found = items_.find(n);
        if (found == items_.end())
            continue;
        if (StartsASlice(found->second.level))
            tops.push_back(found->second);
        items_.erase(found);
    }
    items_.erase(&root);
    deleteSlices(std::move(tops));
    deleteItem(item);
}

void TreeViewPeer::deleteAllItems() {
    std::vector<ShownItem> tops;
    for (const auto& [node, shown] : items_)
        if (StartsASlice(shown.level))
            tops.push_back(shown);
    items_.clear();
    deleteSlices(std::move(tops));
    deleteItem(TVI_ROOT);
}

void TreeViewPeer::deleteSlices(std::vector<ShownItem> tops) const {
    // The deepest first: the slices below a slice are gone before it.
    std::sort(tops.begin(), tops.end(), [](const ShownItem& a, const ShownItem& b) { return a.level > b.level; });
    for (const ShownItem& top : tops)
        deleteItem(top.item);
}

void TreeViewPeer::deleteItem(HTREEITEM item) const {
    if (item)
        send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
}

void TreeViewPeer::showExpanded(const MenuNode& node) const {
    const HTREEITEM item = itemOf(&node);
    if (!item)
        return;
    if (node.expanded() || node.hasChildren()) {
        send(TVM_EXPAND, node.expanded() ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item));
        return;
    }
    // The control does not collapse an item without children: it would stay open and show a child
    // added later at once. The item becomes one that was never opened.
    TVITEMW closed{};
    closed.mask = TVIF_STATE;
    closed.hItem = item;
    closed.stateMask = TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&closed));
}

void TreeViewPeer::showSelection() {
    if (refilling_)
        return;
    send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(itemOf(view_.selected())));
}

void TreeViewPeer::showImages() const {
    const auto* images = dynamic_cast<const sys::win32::Win32ImageList*>(view_.images());
    const auto handle = reinterpret_cast<LPARAM>(images ? images->handle() : nullptr);
    send(TVM_SETIMAGELIST, TVSIL_NORMAL, handle);
    send(TVM_SETIMAGELIST, TVSIL_STATE, handle);
    // The control takes an indent of its own from the width of new images: the view's comes back.
    send(TVM_SETINDENT, static_cast<WPARAM>(scale(view_.indent())), 0);
}

MenuNode* TreeViewPeer::nodeAt(int x, int y) const {
    TVHITTESTINFO hit{};
    hit.pt = {x, y};
    const auto item = reinterpret_cast<HTREEITEM>(send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (!item)
        return nullptr;
    TVITEMW query{};
    query.mask = TVIF_PARAM;
    query.hItem = item;
    send(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    return NodeOf(query.lParam);
}

void TreeViewPeer::keepPaintingWithinAnUpdate() {
    // A refresh inserts and removes node after node without a pause for the message loop.
    if (view_.tree().updating())
        context().pendingPaints().letThroughNowAndThen(hwnd());
}

void TreeViewPeer::nodeInserted(MenuNode& node) {
    keepPaintingWithinAnUpdate();
    if (refilling_)
        return;
    insert(node);
    if (node.parent() && node.parent()->expanded())
        showExpanded(*node.parent());
}

void TreeViewPeer::nodeRemoving(MenuNode& node) {
    keepPaintingWithinAnUpdate();
    if (refilling_)
        return;
    deleteSubtree(node);
    showSelection();
}

void TreeViewPeer::nodeMoved(MenuNode& node) {
    if (refilling_)
        return;
    // A tree control cannot move an item: the subtree is made again at its new place, and the
    // current node stays current.
    deleteSubtree(node);
    insertSubtree(node);
    showSelection();
}

void TreeViewPeer::captionChanged(MenuNode& node) {
    if (refilling_)
        return;
    std::wstring text = sys::win32::Wide(node.caption());
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = itemOf(&node);
    item.pszText = text.data();
    send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TreeViewPeer::imageChanged(MenuNode& node) {
    if (refilling_)
        return;
    TVITEMW item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = itemOf(&node);
    item.iImage = node.imageIndex();
    item.iSelectedImage = node.selectedIndex();
    send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void TreeViewPeer::expandedChanged(MenuNode& node) {
    showExpanded(node);
}

void TreeViewPeer::treeClearing() {
    deleteAllItems();
    refilling_ = view_.tree().updating();
}

void TreeViewPeer::measureNowAndThen() {
    if (!redrawOff_ || ++unmeasured_ < kItemsPerMeasure)
        return;
    unmeasured_ = 0;
    send(WM_SETREDRAW, TRUE, 0);
    send(WM_SETREDRAW, FALSE, 0);
}

void TreeViewPeer::updateBegun() {
    send(WM_SETREDRAW, FALSE, 0);
    // The window's messages run within an update, and a control emptied for a refill would be
    // painted empty meanwhile: the window itself keeps its picture until the update ends, as
    // only the window system's own redraw switch makes it (the control's stops the control's
    // work alone). A hidden control stays hidden.
    keepsPicture_ = (GetWindowLongPtrW(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
    if (keepsPicture_)
        DefWindowProcW(hwnd(), WM_SETREDRAW, FALSE, 0);
    redrawOff_ = true;
    unmeasured_ = 0;
}

void TreeViewPeer::updateEnded() {
    if (refilling_) {
        refilling_ = false;
        showWholeTree();
    }
    redrawOff_ = false;
    if (std::exchange(keepsPicture_, false))
        DefWindowProcW(hwnd(), WM_SETREDRAW, TRUE, 0);
    send(WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd(), nullptr, TRUE);
}

} // namespace kv::ui::win32
