#pragma once
#include "sys/icons.h"
#include "sys/image_list.h"
#include "unique.h"

#include <vector>

#include <windows.h>
// after windows.h, which it builds on
#include <commctrl.h>

namespace kv::sys::win32 {

struct DestroyImageList {
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};
using UniqueImageList = Unique<HIMAGELIST, DestroyImageList>;

// Square pictures in 32-bit colour with masks, for Win32 icons.
class Win32ImageList : public sys::ImageList {
public:
    explicit Win32ImageList(int pixels = sys::kSmallIconPixels);

    int add(const sys::Icon& icon) override;
    sys::Icon iconAt(int index) const override;
    void clear() override;
    int count() const override;
    int imageSize() const override { return side_; }
    // The list keeps its handle, so that the tree that shows it needs only be told again.
    void setImageSize(int pixels) override;

    // For the tree control that shows the pictures; the list keeps it.
    HIMAGELIST handle() const { return list_.get(); }

private:
    // Adds the icon's picture at the list's size; -1 when the system cannot.
    int addImage(const sys::Icon& icon);

    UniqueImageList list_;
    int side_;
    // What each image was made of, by its index.
    std::vector<sys::Icon> icons_;
};

} // namespace kv::sys::win32
