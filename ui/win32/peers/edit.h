#pragma once
// A one-line edit; what the user types becomes the control's text at once.

#include "ui/edit.h"
#include "window.h"

namespace kv::ui::win32 {

class EditPeer : public WindowPeer {
public:
    EditPeer(ui::Edit& edit, PeerContext& context);

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    ui::Edit& edit_;
};

} // namespace kv::ui::win32
