#pragma once
// The pictures of the Win32 icon system: real icons of the window system, owned one to one.

#include "kernel_and_icon_handles.h"
#include "sys/icons.h"

namespace kv::sys::win32 {

class Win32Icon : public sys::IconData {
public:
    // `side` is the icon's size when the maker knows it, 0 otherwise. `larger` is the same
    // picture at the larger size of the icon files that the saving writes, where the icon is
    // smaller than that and its source had one.
    explicit Win32Icon(UniqueIcon icon, int side = 0, UniqueIcon larger = {})
        : icon_(std::move(icon)), larger_(std::move(larger)), side_(side) {}
    HICON handle() const { return icon_.get(); }
    int side() const { return side_; }
    // The icon that gives the picture at `pixels` best: the larger one for a size above the
    // icon's own, when there is one.
    HICON handleFor(int pixels) const { return larger_ && pixels > side_ ? larger_.get() : icon_.get(); }

private:
    UniqueIcon icon_;
    UniqueIcon larger_;
    int side_;
};

// Hands a new icon over to an Icon, which releases it with its last copy.
inline sys::Icon MakeIcon(UniqueIcon icon, int side = 0, UniqueIcon larger = {}) {
    return sys::Icon(std::make_shared<const Win32Icon>(std::move(icon), side, std::move(larger)));
}

// The icon behind an Icon; null for an empty Icon or one that another icon system made.
inline HICON HandleOf(const sys::Icon& icon) {
    const auto* data = icon.as<Win32Icon>();
    return data ? data->handle() : nullptr;
}

} // namespace kv::sys::win32
