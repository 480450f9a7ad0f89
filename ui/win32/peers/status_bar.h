#pragma once
// The status line: a status bar with one simple panel, its text and its background colour.

#include "ui/status_bar.h"
#include "window.h"

namespace kv::win32 {

class StatusBarPeer : public WindowPeer {
public:
    StatusBarPeer(ui::StatusBar& bar, PeerContext& context);
    void changed(ui::Property property) override;

private:
    void showText() const;
    void showColor() const;

    ui::StatusBar& bar_;
};

} // namespace kv::win32
