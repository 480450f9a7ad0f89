#pragma once
// Finding a program's icon where the system shows it, in the notification area for one: the
// icon as it looks at 16 by 16 pixels, searched for in a picture of the screen.

#include <windows.h>

#include <optional>
#include <string>

#include "support/bitmap_file.h"

namespace e2e {

// An icon drawn once on white and once on black: the pixels that are alike in both are the
// icon's own, the others are (partly) transparent.
struct IconLook {
    Bitmap onWhite;
    Bitmap onBlack;
};

// The main icon of a program file (its first icon resource, at the system's icon size, as the
// program loads it for itself), drawn at 16 by 16.
std::optional<IconLook> ProgramIconLook(const std::wstring& program);

// The part of the screen inside `rect`, or nothing when it cannot be read.
std::optional<Bitmap> ScreenPicture(const RECT& rect);

// The top left corner, in the picture's coordinates, of a 16 by 16 square in which the icon's
// own pixels show (small differences of colour aside, left by scaling); nothing when there is
// none.
std::optional<POINT> FindIcon(const Bitmap& picture, const IconLook& icon);

} // namespace e2e
