#pragma once
// A push button; a click on it, by the mouse, the keyboard or BM_CLICK, is the control's click.

#include "ui/button.h"
#include "window.h"

namespace kv::ui::win32 {

class ButtonPeer : public WindowPeer {
public:
    ButtonPeer(ui::Button& button, PeerContext& context);
    void changed(ui::Property property) override;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    ui::Button& button_;
};

} // namespace kv::ui::win32
