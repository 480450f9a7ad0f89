#pragma once
// The layout of every window is given in pixels of a 96-DPI screen; a screen of another density
// gets it scaled, so that the windows look the same at 100 % and at 150 %.

#include "control.h"

namespace kv::ui {

inline constexpr int kDesignDpi = 96;

// Rounds half away from zero, as the window system's own scaling does.
constexpr int ScalePixels(int pixels, int dpi) {
    const long long product = static_cast<long long>(pixels) * dpi;
    const long long half = kDesignDpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi : (product - half) / kDesignDpi);
}

// Scales the edges rather than the sizes, so that controls that touch at 96 DPI still touch.
constexpr Rect ScaleRect(Rect r, int dpi) {
    const int left = ScalePixels(r.x, dpi);
    const int top = ScalePixels(r.y, dpi);
    return {left, top, ScalePixels(r.x + r.width, dpi) - left, ScalePixels(r.y + r.height, dpi) - top};
}

} // namespace kv::ui
