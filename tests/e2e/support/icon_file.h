#pragma once
// Icon files as the tests prepare and judge them: a one-colour 16 by 16 icon to put into a
// menu's icon folder, and the picture that an icon file shows when the system loads it.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "support/bitmap_file.h"

namespace e2e {

// Writes an icon file of one 16 by 16 picture, opaque, all of the colour 0xRRGGBB.
bool WriteOneColourIcon(const std::wstring& path, std::uint32_t colour);

// The icon drawn at 16 by 16 pixels over the colour 0xRRGGBB.
std::optional<Bitmap> DrawnIcon(HICON icon, std::uint32_t background);

// Loads the file as a 16 by 16 icon, the way a program loads an icon file, and draws it on
// white; nothing when the system does not take the file for an icon.
std::optional<Bitmap> LoadIconPicture(const std::wstring& path);

} // namespace e2e
