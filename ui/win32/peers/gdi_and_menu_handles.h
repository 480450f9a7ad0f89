#pragma once
// Owners of the window-system objects that the peers make: fonts, brushes and menus.

#include "sys/win32/unique.h"

#include <windows.h>

namespace kv::ui::win32 {

struct DeleteFontObject {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = sys::win32::Unique<HFONT, DeleteFontObject>;

struct DeleteBrushObject {
    void operator()(HBRUSH brush) const { DeleteObject(brush); }
};
using UniqueBrush = sys::win32::Unique<HBRUSH, DeleteBrushObject>;

struct DestroyMenuHandle {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using UniqueMenu = sys::win32::Unique<HMENU, DestroyMenuHandle>;

} // namespace kv::ui::win32
