#pragma once
// The pictures of the Win32 icon system: real icons of the window system, owned one to one.

#include "handles.h"
#include "sys/icons.h"

namespace kv::win32 {

class Win32Icon : public ui::IconData {
public:
    explicit Win32Icon(UniqueIcon icon) : icon_(std::move(icon)) {}
    HICON handle() const { return icon_.get(); }

private:
    UniqueIcon icon_;
};

// Hands a new icon over to an Icon, which releases it with its last copy.
inline ui::Icon MakeIcon(UniqueIcon icon) {
    return ui::Icon(std::make_shared<const Win32Icon>(std::move(icon)));
}

// The icon behind an Icon; null for an empty Icon or one that another icon system made.
inline HICON HandleOf(const ui::Icon& icon) {
    const auto* data = icon.as<Win32Icon>();
    return data ? data->handle() : nullptr;
}

} // namespace kv::win32
