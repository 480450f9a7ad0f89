#pragma once
// Owners of the window-system objects that the peers make: fonts, brushes and menus.

#include "sys/win32/unique.h"

#include <windows.h>

namespace kv::win32 {

struct DeleteFontObject {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = Unique<HFONT, DeleteFontObject>;

struct DeleteBrushObject {
    void operator()(HBRUSH brush) const { DeleteObject(brush); }
};
using UniqueBrush = Unique<HBRUSH, DeleteBrushObject>;

struct DestroyMenuHandle {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using UniqueMenu = Unique<HMENU, DestroyMenuHandle>;

} // namespace kv::win32
