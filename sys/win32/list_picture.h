#pragma once
// The picture that an image list makes of an icon file's content at one size.

#include "kernel_and_icon_handles.h"
#include "sys/ico_format.h"

#include <optional>
#include <string>

namespace kv::sys::win32 {

// Decoded, and scaled to the size where the file holds none of it, by us where the chosen image
// is a simple one (no icon handle, no drawing surface); else the system's icon of that image,
// made at the size.
struct ListPicture {
    std::optional<sys::IconPicture> decoded;
    UniqueIcon system;
};

// The picture of `content` at `pixels`, taken from its image that suits that size best.
// InvalidIconFile(path) when the content is no valid icon.
ListPicture ListPictureOf(const std::string& content, int pixels, const std::string& path);

// The system's icon of one image of an icon file, at `pixels`; InvalidIconFile(path) when the
// system cannot make one of it.
UniqueIcon SystemIconOf(const std::string& content, const sys::IcoImage& image, int pixels, const std::string& path);

} // namespace kv::sys::win32
