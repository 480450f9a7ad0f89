#pragma once
// Reading back what the real windows show, as another program would: texts, places, fonts,
// pixels, the items of a tree control, the system's message boxes and menus.

#include "ui/control.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace kv::test {

// Windows-1251, as the controls keep their texts.
std::string WindowText(HWND window);

// The window's place in its parent's client area.
ui::Rect PlaceInParent(HWND window);
ui::Rect ClientSize(HWND window);

LOGFONTW FontOf(HWND window);

// The colour of a pixel of the window's client area, painted first.
COLORREF PixelAt(HWND window, int x, int y);
// How many pixels of the client area have exactly this colour.
int PixelsOf(HWND window, COLORREF color);

// The items of a tree control with their children in brackets: "A(B,C),D".
std::string TreeItems(HWND tree);
HTREEITEM ItemWithText(HWND tree, const std::string& text);
bool ItemExpanded(HWND tree, HTREEITEM item);
// The item has a line on screen: none of its ancestors is closed.
bool ItemShown(HWND tree, HTREEITEM item);
// The control gives the item a button to open it.
bool ItemHasChildren(HWND tree, HTREEITEM item);
std::string ItemText(HWND tree, HTREEITEM item);

// A message box of this process with this caption, or none.
HWND FindMessageBox(const std::string& caption);
// A shown message box of another process, or none.
HWND FindMessageBoxOf(DWORD process);
std::vector<std::string> ChildTexts(HWND window);
bool ShowsAnIcon(HWND box);
// The popup menu that this thread has open, or none.
HWND OpenMenuWindow();

} // namespace kv::test
