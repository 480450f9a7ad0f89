#pragma once
// Pictures made larger or smaller for the image lists and the icon files, when an icon file or a
// program holds none of the size wanted.

#include "ico_format.h"

#include <optional>
#include <string_view>

namespace kv::sys {

// The picture at `side` by `side` pixels. Each new pixel takes the old ones that it covers, each
// by the share of it that it covers and by its opacity, so that a picture reduced stays clear at
// its edges and one doubled keeps its pixels exactly. Colours without any alpha take it from the
// mask first (ForIcoFile); the new mask lets the background through where less than half of the
// pixel is opaque. The picture itself when it has that size already.
IconPicture ScalePicture(const IconPicture& picture, int side);

// The picture of an icon file at `pixels` by `pixels`, of its image that suits that size best
// (ChooseIcoImage), scaled where the file has none of that size; none when that image is not one
// that we decode (DecodeIcoImage). InvalidIconFile(path) when the file is no valid icon.
std::optional<IconPicture> PictureAt(std::string_view file, int pixels, std::string_view path);

} // namespace kv::sys
