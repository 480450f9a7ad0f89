#pragma once
// A label: a static text in the control's font and colour, aligned left, centred or right, and
// sized to its text when it asks for that.

#include "ui/label.h"
#include "window.h"

namespace kv::ui::win32 {

class LabelPeer : public WindowPeer {
public:
    LabelPeer(ui::Label& label, PeerContext& context);
    void changed(ui::Property property) override;
    RECT placeFor(const RECT& offered) const override;
    void applyFont() override;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    DWORD alignmentStyle() const;
    SIZE textSize() const;

    ui::Label& label_;
};

} // namespace kv::ui::win32
