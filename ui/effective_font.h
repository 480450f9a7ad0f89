#pragma once
#include "control.h"

namespace kv::ui {

// The height of the main windows' font, which every control takes unless it says otherwise.
inline constexpr int kDefaultFontHeight = 11;

// The font a control is drawn with: its own height, else the nearest parent's, else the default;
// boldness and colour are its own.
Font EffectiveFont(const Control& control);

} // namespace kv::ui
