#pragma once
// The icons that the image lists get from icon files: the picture made at the list's size, mostly
// decoded by us so that loading and adding it makes no icon handle and no drawing surface, and the
// file's content, of which a list of another size and the saving make their pictures anew.

#include "list_picture.h"
#include "sys/icons.h"

#include <memory>
#include <string>

namespace kv::sys::win32 {

class DecodedIcon : public sys::IconData {
public:
    DecodedIcon(std::string content, std::string path, int side, ListPicture picture)
        : content_(std::move(content)), path_(std::move(path)), side_(side), picture_(std::move(picture)) {}
    const std::string& content() const { return content_; }
    // Where the file lay when it was read, for the error that names it.
    const std::string& path() const { return path_; }
    int side() const { return side_; }
    const ListPicture& picture() const { return picture_; }

private:
    std::string content_;
    std::string path_;
    int side_;
    ListPicture picture_;
};

// The icon of an icon file's content, with its picture at `pixels`; InvalidIconFile(path) when
// the content is no valid icon.
inline sys::Icon MakeDecodedIcon(const std::string& content, const std::string& path, int pixels) {
    return sys::Icon(std::make_shared<const DecodedIcon>(content, path, pixels, ListPictureOf(content, pixels, path)));
}

// The picture that we decoded for an Icon; null for any other.
inline const sys::IconPicture* DecodedPictureOf(const sys::Icon& icon) {
    const auto* data = icon.as<DecodedIcon>();
    return data && data->picture().decoded ? &*data->picture().decoded : nullptr;
}

} // namespace kv::sys::win32
