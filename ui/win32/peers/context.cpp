#include "context.h"

#include "ui/effective_font.h"
#include "ui/form.h"

namespace kv::ui::win32 {

HFONT PeerContext::fontOf(const ui::Control& control) {
    return fonts_.font(ui::EffectiveFont(control), control.form().dpi());
}

} // namespace kv::ui::win32
