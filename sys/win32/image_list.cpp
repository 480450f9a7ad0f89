#include "image_list.h"

#include "decoded_icon.h"
#include "handles.h"
#include "icon.h"
#include "sys/icons.h"

#include <array>
#include <new>

namespace kv::win32 {

Win32ImageList::Win32ImageList()
    : list_(ImageList_Create(ui::kSmallIconPixels, ui::kSmallIconPixels, ILC_COLOR32 | ILC_MASK, 0, 16)) {
    // The system is out of resources; nothing in the programs could go on.
    if (!list_)
        throw std::bad_alloc();
}

namespace {

constexpr int kSide = ui::IconPicture::kSide;

// The picture's colours and mask as the two bitmaps of one image; -1 when the system cannot make
// them. A decoded picture is added without the icon handle and the drawing surfaces that adding
// an icon costs.
int AddPicture(HIMAGELIST list, const ui::IconPicture& picture) {
    // A mask row is one 16-bit word, its first pixel the highest bit of the first byte.
    std::array<unsigned char, kSide * 2> maskBits{};
    for (std::size_t i = 0; i < ui::IconPicture::kPixels; ++i)
        if (picture.transparent[i])
            maskBits[i / 8] = static_cast<unsigned char>(maskBits[i / 8] | 0x80u >> (i % 8));
    const UniqueBitmap colors(CreateBitmap(kSide, kSide, 1, 32, picture.colors.data()));
    const UniqueBitmap mask(CreateBitmap(kSide, kSide, 1, 1, maskBits.data()));
    return colors && mask ? ImageList_Add(list, colors.get(), mask.get()) : -1;
}

} // namespace

int Win32ImageList::add(const ui::Icon& icon) {
    const HICON handle = HandleOf(icon);
    const ui::IconPicture* decoded = DecodedPictureOf(icon);
    const int index = handle    ? ImageList_AddIcon(list_.get(), handle)
                      : decoded ? AddPicture(list_.get(), *decoded)
                                : -1;
    if (index < 0)
        throw ui::CannotAddIcon();
    return index;
}

ui::Icon Win32ImageList::iconAt(int index) const {
    if (index < 0 || index >= count())
        throw ui::NoImageAtIndex(index);
    UniqueIcon icon(ImageList_GetIcon(list_.get(), index, ILD_NORMAL));
    if (!icon)
        throw ui::NoImageAtIndex(index);
    return MakeIcon(std::move(icon));
}

void Win32ImageList::clear() {
    ImageList_RemoveAll(list_.get());
}

int Win32ImageList::count() const {
    return ImageList_GetImageCount(list_.get());
}

} // namespace kv::win32
