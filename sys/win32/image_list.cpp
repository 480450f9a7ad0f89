#include "image_list.h"

#include "icon.h"
#include "sys/icons.h"

#include <new>

namespace kv::win32 {

Win32ImageList::Win32ImageList()
    : list_(ImageList_Create(ui::kSmallIconPixels, ui::kSmallIconPixels, ILC_COLOR32 | ILC_MASK, 0, 16)) {
    // The system is out of resources; nothing in the programs could go on.
    if (!list_)
        throw std::bad_alloc();
}

int Win32ImageList::add(const ui::Icon& icon) {
    const HICON handle = HandleOf(icon);
    const int index = handle ? ImageList_AddIcon(list_.get(), handle) : -1;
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
