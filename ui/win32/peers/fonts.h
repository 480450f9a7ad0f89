#pragma once
// The fonts of the controls: "MS Sans Serif" at the heights the layout gives, scaled to the
// density of the control's screen. One font per height on the screen and weight serves every
// control that asks for it, whichever window it is in.

#include "gdi_and_menu_handles.h"
#include "ui/control.h"

#include <map>
#include <utility>

namespace kv::ui::win32 {

class FontCache {
public:
    // `font.height` in pixels at 96 DPI; never 0 (resolve it with EffectiveFont first).
    HFONT font(const ui::Font& font, int dpi);

private:
    std::map<std::pair<int, bool>, UniqueFont> fonts_;
};

} // namespace kv::ui::win32
