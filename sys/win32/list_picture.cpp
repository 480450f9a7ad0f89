/*
 * Turns an icon file's content into one picture at the asked size, in two steps: sys::PictureAt
 * tries to decode it, and only when that gives nothing does the system make an icon of the chosen
 * image. A returned ListPicture therefore holds one of the two, never both, and a failure of the
 * system's way leaves as InvalidIconFile.
 */
#include "list_picture.h"

#include "sys/icons.h"
#include "sys/picture_scaling.h"

namespace kv::sys::win32 {

UniqueIcon SystemIconOf(const std::string& content, const sys::IcoImage& image, int pixels, const std::string& path) {
    // The call only reads the image, whatever its parameter says.
    UniqueIcon icon(CreateIconFromResourceEx(reinterpret_cast<BYTE*>(const_cast<char*>(content.data()) + image.offset),
                                             static_cast<DWORD>(image.size), TRUE, 0x00030000, pixels, pixels,
                                             LR_DEFAULTCOLOR));
    if (!icon)
        throw sys::InvalidIconFile(path);
    return icon;
}

ListPicture ListPictureOf(const std::string& content, int pixels, const std::string& path) {
    ListPicture picture;
    picture.decoded = sys::PictureAt(content, pixels, path);
    if (!picture.decoded)
        picture.system = SystemIconOf(content, sys::ChooseIcoImage(content, pixels, path), pixels, path);
    return picture;
}

} // namespace kv::sys::win32
