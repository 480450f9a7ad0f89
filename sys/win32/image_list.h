#pragma once
#include "sys/image_list.h"
#include "unique.h"

#include <windows.h>
// after windows.h, which it builds on
#include <commctrl.h>

namespace kv::win32 {

struct DestroyImageList {
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};
using UniqueImageList = Unique<HIMAGELIST, DestroyImageList>;

// 16 by 16 pictures in 32-bit colour with masks, for Win32 icons.
class Win32ImageList : public ui::ImageList {
public:
    Win32ImageList();

    int add(const ui::Icon& icon) override;
    ui::Icon iconAt(int index) const override;
    void clear() override;
    int count() const override;

    // For the tree control that shows the pictures; the list keeps it.
    HIMAGELIST handle() const { return list_.get(); }

private:
    UniqueImageList list_;
};

} // namespace kv::win32
