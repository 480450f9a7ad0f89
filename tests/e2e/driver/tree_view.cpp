/*
 * Reads and drives a tree view of another process through its messages. Structures that the
 * control reads or fills live in a RemoteBuffer, while item handles travel as plain message
 * parameters. The outline and the search by text rest on one walk through the items; it is a
 * series of messages and no snapshot, so the tree should not change meanwhile. Clicks use the real
 * mouse, after the item is scrolled into view and its rectangle is known.
 */
#include "driver/tree_view.h"

#include <cstring>

#include "driver/messages.h"
#include "driver/remote_buffer.h"
#include "driver/user_input.h"
#include "driver/window_actions.h"

namespace e2e {

namespace {

// Characters reserved for one item's text, the terminating null included.
constexpr std::size_t kTextRoom = 1024;

// An unanswered message gives null as well, which looks just like the end of a list.
HTREEITEM Next(HWND tree, HTREEITEM item, WPARAM relation) {
    return reinterpret_cast<HTREEITEM>(SendAndWait(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// The buffer holds the request at offset 0 and the text right behind it. The text pointer has to
// be an address in the tree's process, since the control writes through it there.
std::wstring ItemText(HWND tree, HTREEITEM item, RemoteBuffer& buffer) {
    TVITEMW request{};
    request.mask = TVIF_TEXT | TVIF_HANDLE;
    request.hItem = item;
    request.pszText = static_cast<wchar_t*>(buffer.At(sizeof(TVITEMW)));
    request.cchTextMax = static_cast<int>(kTextRoom);
    buffer.Put(0, request);
    // The buffer is reused for item after item; without this null an unanswered request would
    // return the previous item's text.
    buffer.Put(sizeof(TVITEMW), L'\0');
    SendAndWait(tree, TVM_GETITEMW, 0, buffer.Param());
    // A tree may answer with a pointer of its own instead of filling ours; that cannot be read.
    if (buffer.Get<TVITEMW>(0).pszText != request.pszText)
        return {};
    const auto bytes = buffer.Read(sizeof(TVITEMW), kTextRoom * sizeof(wchar_t));
    std::wstring text(kTextRoom, L'\0');
    std::memcpy(text.data(), bytes.data(), bytes.size());
    // Cuts at the first null. Should the text fill all the room, the string's own terminator still
    // stops wcslen.
    text.resize(std::wcslen(text.c_str()));
    return text;
}

void Collect(HWND tree, HTREEITEM first, int level, RemoteBuffer& buffer, std::vector<TreeItem>& items) {
    // Adding an item before descending gives pre-order: A with child B, followed by C, yields
    // levels 0, 1, 0. A null first item ends the recursion.
    for (HTREEITEM item = first; item; item = Next(tree, item, TVGN_NEXT)) {
        items.push_back({item, ItemText(tree, item, buffer), level});
        Collect(tree, Next(tree, item, TVGN_CHILD), level + 1, buffer, items);
    }
}

} // namespace

std::size_t TreeItemCount(HWND tree) {
    return static_cast<std::size_t>(SendAndWait(tree, TVM_GETCOUNT, 0, 0));
}

std::vector<TreeItem> TreeItems(HWND tree) {
    // One buffer serves the whole walk, so the process is opened only once.
    RemoteBuffer buffer(tree, sizeof(TVITEMW) + kTextRoom * sizeof(wchar_t));
    std::vector<TreeItem> items;
    Collect(tree, Next(tree, nullptr, TVGN_ROOT), 0, buffer, items);
    return items;
}

std::wstring TreeOutline(HWND tree) {
    std::wstring outline;
    for (const TreeItem& item : TreeItems(tree))
        outline += std::wstring(static_cast<std::size_t>(2 * item.level), L' ') + item.text + L"\n";
    return outline;
}

HTREEITEM FindTreeItem(HWND tree, const std::wstring& text) {
    for (const TreeItem& item : TreeItems(tree))
        if (item.text == text)
            return item.handle;
    return nullptr;
}

HTREEITEM SelectedTreeItem(HWND tree) {
    return Next(tree, nullptr, TVGN_CARET);
}

void SelectTreeItem(HWND tree, HTREEITEM item) {
    SendAndWait(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

bool TreeItemExpanded(HWND tree, HTREEITEM item) {
    const LRESULT state = SendAndWait(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED);
    return (state & TVIS_EXPANDED) != 0;
}

std::optional<RECT> TreeItemRect(HWND tree, HTREEITEM item) {
    // TVM_GETITEMRECT reads the item's handle from the rectangle it is to fill.
    RemoteBuffer buffer(tree, sizeof(RECT));
    RECT request{};
    static_assert(sizeof(HTREEITEM) <= sizeof(RECT));
    // The handle occupies the first bytes of the rectangle; the control overwrites them with its
    // answer.
    std::memcpy(&request, &item, sizeof item);
    buffer.Put(0, request);
    // TRUE asks for the text's rectangle instead of the whole row, so its middle lies on the
    // label.
    if (!SendAndWait(tree, TVM_GETITEMRECT, TRUE, buffer.Param()))
        return std::nullopt;
    return buffer.Get<RECT>(0);
}

namespace {

// Prepares either kind of click; false means that no click was made.
bool ClickTreeItemWith(HWND tree, HTREEITEM item, void (*click)(POINT)) {
    SendAndWait(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    const auto rect = TreeItemRect(tree, item);
    if (!rect)
        return false;
    POINT point{(rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2};
    ::ClientToScreen(tree, &point);
    PointAt(point);
    // Another window may still lie over the point and would receive the click, so the window there
    // must be the tree itself.
    if (!BringToFront(::GetAncestor(tree, GA_ROOT)) || ::WindowFromPoint(point) != tree)
        return false;
    click(point);
    // Says that the click was made, not that the tree has already reacted to it.
    return true;
}

} // namespace

bool DoubleClickTreeItem(HWND tree, HTREEITEM item) {
    return ClickTreeItemWith(tree, item, DoubleClickAt);
}

bool ClickTreeItem(HWND tree, HTREEITEM item) {
    return ClickTreeItemWith(tree, item, ClickAt);
}

} // namespace e2e
