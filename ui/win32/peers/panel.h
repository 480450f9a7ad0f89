#pragma once
// A panel: a plain area in the button-face colour that holds other controls, framed by its
// outer and inner bevel.

#include "ui/panel.h"
#include "window.h"

namespace kv::ui::win32 {

class PanelPeer : public WindowPeer {
public:
    PanelPeer(ui::Panel& panel, PeerContext& context);
    void changed(ui::Property property) override;
    RECT childArea() const override;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void paint() const;

    ui::Panel& panel_;
};

} // namespace kv::ui::win32
