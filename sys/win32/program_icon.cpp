#include "program_icon.h"

#include "icon.h"

namespace kv::sys::win32 {

sys::Icon ProgramIcon() {
    // Not shared (no LR_SHARED), so the icon is ours to destroy with its last copy.
    auto* icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    if (!icon)
        return {};
    return MakeIcon(UniqueIcon(icon));
}

} // namespace kv::sys::win32
