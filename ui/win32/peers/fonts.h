#pragma once
// The fonts of the controls: "MS Sans Serif" at the heights the layout gives, scaled to the
// screen. One font per height and weight serves every control that asks for it.

#include "handles.h"
#include "ui/control.h"

#include <map>
#include <utility>

namespace kv::win32 {

class FontCache {
public:
    explicit FontCache(int dpi) : dpi_(dpi) {}
    // `font.height` in pixels at 96 DPI; never 0 (resolve it with EffectiveFont first).
    HFONT font(const ui::Font& font);

private:
    int dpi_;
    std::map<std::pair<int, bool>, UniqueFont> fonts_;
};

} // namespace kv::win32
