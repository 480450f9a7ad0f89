#pragma once
// The pixels of an icon, for writing it to an icon file.

#include "sys/ico_format.h"
#include "sys/icons.h"

#include <windows.h>

namespace kv::sys::win32 {

// The icon's colours and mask at `side` by `side` pixels (an icon of another size is scaled).
// Colours without alpha get it from the mask, so that the picture looks the same whether a
// reader blends by alpha or by mask. IconError when the icon's bitmaps cannot be read.
sys::IconPicture PictureOf(HICON icon, int side = sys::kSmallIconPixels);

} // namespace kv::sys::win32
