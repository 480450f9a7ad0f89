#pragma once
// The tree view of another process: its items with their texts and levels, the selection, and a
// double-click on an item with the real mouse, since the tree's double-click is a notification
// that the tree raises itself and cannot be sent from outside.

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct TreeItem {
    HTREEITEM handle = nullptr;
    std::wstring text;
    int level = 0; // 0 for a root
};

std::size_t TreeItemCount(HWND tree);

// Every item, collapsed groups included, in pre-order.
std::vector<TreeItem> TreeItems(HWND tree);

// The items as an outline: one line per item, two blanks of indentation per level, each line
// ended by a line feed.
std::wstring TreeOutline(HWND tree);

// The first item in pre-order with that text, or nothing.
HTREEITEM FindTreeItem(HWND tree, const std::wstring& text);

HTREEITEM SelectedTreeItem(HWND tree);
void SelectTreeItem(HWND tree, HTREEITEM item);

// The item is open: the control shows its children, if it has any, under it.
bool TreeItemExpanded(HWND tree, HTREEITEM item);

// The rectangle of the item's text in the tree's client coordinates; nothing while the item is
// not shown (inside a collapsed group).
std::optional<RECT> TreeItemRect(HWND tree, HTREEITEM item);

// Scrolls the item into view, brings the tree's window to the front and double-clicks the middle
// of the item's text. Tells whether it could: the item is shown and nothing covers it.
bool DoubleClickTreeItem(HWND tree, HTREEITEM item);
// The same with one click, which makes the item current and gives the tree the keyboard.
bool ClickTreeItem(HWND tree, HTREEITEM item);

} // namespace e2e
