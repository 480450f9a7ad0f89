/*
 * Reads live windows and controls through Win32 calls and control messages, and keeps nothing
 * between calls. Texts cross from the wide calls to the narrow strings of the tests through
 * Narrow, and captions go the other way through Wide. The tree functions step from item to item
 * with Next, and the two recursive walks start at the root item and end where Next gives null. The
 * searches for message boxes and menus go through the top-level windows of one window class and
 * accept a visible one of the right process.
 */
#include "win32_probe.h"

#include "sys/win32/text.h"

#include <cstring>

#include <commctrl.h>

namespace kv::test {
namespace {

struct ChildSearch {
    std::vector<HWND> found;
};

// TRUE keeps the enumeration going; FALSE would end it at the first child.
BOOL CALLBACK CollectChild(HWND child, LPARAM search) {
    reinterpret_cast<ChildSearch*>(search)->found.push_back(child);
    return TRUE;
}

// EnumChildWindows goes down to children of children, and returns only when it is done, so the
// search can live on the stack.
std::vector<HWND> ChildrenOf(HWND window) {
    ChildSearch search;
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool OfThisProcess(HWND window) {
    // If the window is already gone the call leaves this zero, which is never the id of the
    // running process.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

HTREEITEM Next(HWND tree, HTREEITEM item, UINT relation) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// A branch is listed whether it is open or closed. Each level of children builds its own string,
// so its first item gets no comma: for A with the child B, then C, the inner call gives "B" and
// the whole is "A(B),C".
std::string ItemsFrom(HWND tree, HTREEITEM first) {
    std::string out;
    for (HTREEITEM item = first; item; item = Next(tree, item, TVGN_NEXT)) {
        if (!out.empty())
            out += ',';
        out += ItemText(tree, item);
        if (const HTREEITEM child = Next(tree, item, TVGN_CHILD))
            out += '(' + ItemsFrom(tree, child) + ')';
    }
    return out;
}

// Tries an item, then everything under it, then its next sibling, so among equal texts the topmost
// in the tree's order wins. An item without children passes null down, and that call finds
// nothing.
HTREEITEM FindFrom(HWND tree, HTREEITEM first, const std::string& text) {
    for (HTREEITEM item = first; item; item = Next(tree, item, TVGN_NEXT)) {
        if (ItemText(tree, item) == text)
            return item;
        if (const HTREEITEM found = FindFrom(tree, Next(tree, item, TVGN_CHILD), text))
            return found;
    }
    return nullptr;
}

} // namespace

std::string WindowText(HWND window) {
    // One character more for the zero that GetWindowTextW writes; the resize to the number copied
    // then drops it. An empty caption gives a buffer of one and a result of none.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return sys::win32::Narrow(text);
}

ui::Rect PlaceInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // A null source window means screen coordinates, and the rectangle is converted as two points.
    // Without a parent the target is the screen as well, and nothing moves.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

ui::Rect ClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {0, 0, r.right, r.bottom};
}

// A control that was given no font answers null; GetObjectW then fills nothing and the zeroed
// structure comes back.
LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

COLORREF PixelAt(HWND window, int x, int y) {
    // Carries out a pending repaint at once; otherwise the pixel could still show the state before
    // the last change.
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return color;
}

// Where a pixel lies outside the clipping region GetPixel gives CLR_INVALID, which equals no RGB
// colour and so is not counted.
int PixelsOf(HWND window, COLORREF color) {
    UpdateWindow(window);
    const ui::Rect size = ClientSize(window);
    const HDC dc = GetDC(window);
    int count = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            count += GetPixel(dc, x, y) == color;
    ReleaseDC(window, dc);
    return count;
}

std::string ItemText(HWND tree, HTREEITEM item) {
    wchar_t text[260] = {};
    TVITEMW query{};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.pszText = text;
    // The size includes the ending zero, so a longer text is cut to 259 characters.
    query.cchTextMax = 260;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    return sys::win32::Narrow(text);
}

std::string TreeItems(HWND tree) {
    return ItemsFrom(tree, Next(tree, nullptr, TVGN_ROOT));
}

HTREEITEM ItemWithText(HWND tree, const std::string& text) {
    return FindFrom(tree, Next(tree, nullptr, TVGN_ROOT), text);
}

bool ItemExpanded(HWND tree, HTREEITEM item) {
    return (SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

bool ItemShown(HWND tree, HTREEITEM item) {
    RECT rect{};
    // The message takes the item in the rectangle it fills.
    std::memcpy(&rect, &item, sizeof item);
    // Only the answer matters here, not the rectangle: it is FALSE for an item under a closed one.
    return SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)) != FALSE;
}

bool ItemHasChildren(HWND tree, HTREEITEM item) {
    TVITEMW query{};
    query.mask = TVIF_CHILDREN;
    query.hItem = item;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    return query.cChildren != 0;
}

HWND FindMessageBox(const std::string& caption) {
    const HWND box = FindWindowExW(nullptr, nullptr, L"#32770", sys::win32::Wide(caption).c_str());
    return box && OfThisProcess(box) && IsWindowVisible(box) ? box : nullptr;
}

// A null title accepts any caption. Each search goes on behind the window found last, so a hidden
// box or one of another process does not end it.
HWND FindMessageBoxOf(DWORD process) {
    for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); box;
         box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        if (owner == process && IsWindowVisible(box))
            return box;
    }
    return nullptr;
}

std::vector<std::string> ChildTexts(HWND window) {
    std::vector<std::string> texts;
    for (HWND child : ChildrenOf(window))
        if (const std::string text = WindowText(child); !text.empty())
            texts.push_back(text);
    return texts;
}

// The low style bits hold one type number, not separate flags, so they are masked before the
// comparison. The class name is compared without regard to case.
bool ShowsAnIcon(HWND box) {
    for (HWND child : ChildrenOf(box)) {
        wchar_t windowClass[16] = {};
        GetClassNameW(child, windowClass, 16);
        const auto style = GetWindowLongPtrW(child, GWL_STYLE);
        // A box without an icon may keep the icon control, empty.
        if (lstrcmpiW(windowClass, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
            SendMessageW(child, STM_GETICON, 0, 0))
            return true;
    }
    return false;
}

HWND OpenMenuWindow() {
    for (HWND menu = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); menu;
         menu = FindWindowExW(nullptr, menu, L"#32768", nullptr))
        if (OfThisProcess(menu) && IsWindowVisible(menu))
            return menu;
    return nullptr;
}

} // namespace kv::test
