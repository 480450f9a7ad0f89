#pragma once
// The size of the tree's pictures on a screen of a given density: 16 pixels at 100 %, 20, 24 and
// 32 at 125, 150 and 200 %.

#include "sys/icons.h"
#include "ui/dpi_scale.h"

namespace kv {

constexpr int IconPixelsAt(int dpi) {
    return ui::ScalePixels(sys::kSmallIconPixels, dpi);
}

} // namespace kv
