#pragma once
// Pictures that we decode from icon files ourselves, for the image lists: they hold no icon of the
// window system, so that loading and adding one makes no icon handle and no drawing surface.

#include "sys/ico_format.h"
#include "sys/icons.h"

#include <memory>

namespace kv::win32 {

class DecodedIcon : public ui::IconData {
public:
    explicit DecodedIcon(const ui::IconPicture& picture) : picture_(picture) {}
    const ui::IconPicture& picture() const { return picture_; }

private:
    ui::IconPicture picture_;
};

inline ui::Icon MakeDecodedIcon(const ui::IconPicture& picture) {
    return ui::Icon(std::make_shared<const DecodedIcon>(picture));
}

// The decoded picture behind an Icon; null for any other.
inline const ui::IconPicture* DecodedPictureOf(const ui::Icon& icon) {
    const auto* data = icon.as<DecodedIcon>();
    return data ? &data->picture() : nullptr;
}

} // namespace kv::win32
