#include "image_list.h"

#include "decoded_icon.h"
#include "icon.h"
#include "icon_picture.h"
#include "kernel_and_icon_handles.h"

#include <new>

namespace kv::sys::win32 {

Win32ImageList::Win32ImageList(int pixels)
    : list_(ImageList_Create(pixels, pixels, ILC_COLOR32 | ILC_MASK, 0, 16)), side_(pixels) {
    // The system is out of resources; nothing in the programs could go on.
    if (!list_)
        throw std::bad_alloc();
}

namespace {

// The picture's colours and mask as the two bitmaps of one image; -1 when the system cannot make
// them. A decoded picture is added without the icon handle and the drawing surfaces that adding
// an icon costs.
int AddPicture(HIMAGELIST list, const sys::IconPicture& picture) {
    // Mask rows are padded to whole 16-bit words, the first pixel the highest bit of the first byte.
    const auto rowBytes = static_cast<std::size_t>((picture.side + 15) / 16 * 2);
    std::vector<unsigned char> maskBits(rowBytes * static_cast<std::size_t>(picture.side));
    for (int y = 0; y < picture.side; ++y)
        for (int x = 0; x < picture.side; ++x)
            if (picture.transparent[static_cast<std::size_t>(y * picture.side + x)]) {
                unsigned char& bits =
                    maskBits[static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x / 8)];
                bits = static_cast<unsigned char>(bits | 0x80u >> (x % 8));
            }
    const UniqueBitmap colors(CreateBitmap(picture.side, picture.side, 1, 32, picture.colors.data()));
    const UniqueBitmap mask(CreateBitmap(picture.side, picture.side, 1, 1, maskBits.data()));
    return colors && mask ? ImageList_Add(list, colors.get(), mask.get()) : -1;
}

int AddListPicture(HIMAGELIST list, const ListPicture& picture) {
    return picture.decoded ? AddPicture(list, *picture.decoded) : ImageList_AddIcon(list, picture.system.get());
}

} // namespace

int Win32ImageList::addImage(const sys::Icon& icon) {
    if (const auto* file = icon.as<DecodedIcon>()) {
        if (file->side() == side_)
            return AddListPicture(list_.get(), file->picture());
        return AddListPicture(list_.get(), ListPictureOf(file->content(), side_, file->path()));
    }
    const auto* system = icon.as<Win32Icon>();
    if (!system)
        return -1;
    // An icon of unknown size is left to the list to fit; one of another size is scaled by us.
    if (system->side() == 0 || system->side() == side_)
        return ImageList_AddIcon(list_.get(), system->handle());
    return AddPicture(list_.get(), PictureOf(system->handleFor(side_), side_));
}

int Win32ImageList::add(const sys::Icon& icon) {
    const int index = addImage(icon);
    if (index < 0)
        throw sys::CannotAddIcon();
    icons_.push_back(icon);
    return index;
}

sys::Icon Win32ImageList::iconAt(int index) const {
    if (index < 0 || index >= count())
        throw sys::NoImageAtIndex(index);
    return icons_[static_cast<std::size_t>(index)];
}

void Win32ImageList::clear() {
    ImageList_RemoveAll(list_.get());
    icons_.clear();
}

int Win32ImageList::count() const {
    return ImageList_GetImageCount(list_.get());
}

void Win32ImageList::setImageSize(int pixels) {
    // Emptied by the call.
    ImageList_SetIconSize(list_.get(), pixels, pixels);
    side_ = pixels;
    for (const sys::Icon& icon : icons_) {
        int index = -1;
        try {
            index = addImage(icon);
        } catch (const sys::IconError&) {
        }
        // An image that cannot be made at the new size leaves a clear one, so that the images after
        // it keep their indexes.
        if (index < 0) {
            sys::IconPicture clear(pixels);
            clear.transparent.assign(clear.pixels(), true);
            AddPicture(list_.get(), clear);
        }
    }
}

} // namespace kv::sys::win32
