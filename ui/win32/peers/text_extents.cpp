#include "text_extents.h"

#include "sys/win32/text.h"
#include "ui/dpi_scale.h"
#include "ui/form.h"

namespace kv::ui::win32 {

int TextExtents::width(const ui::Control& control, const std::string& text) const {
    if (text.empty())
        return 0;
    const SelectScope font(screen_.dc(), context_.fontOf(control));
    const std::wstring wide = sys::win32::Wide(text);
    SIZE extent{};
    if (!GetTextExtentPoint32W(screen_.dc(), wide.c_str(), static_cast<int>(wide.size()), &extent))
        return 0;
    const int dpi = control.form().dpi();
    return static_cast<int>((static_cast<long long>(extent.cx) * ui::kDesignDpi + dpi - 1) / dpi);
}

} // namespace kv::ui::win32
