#pragma once
// The progress gauge, painted here: the bar in its colour over the share of the width that the
// progress gives, on white, without a border.

#include "peer_window.h"
#include "ui/gauge.h"

namespace kv::win32 {

class GaugePeer : public WindowPeer {
public:
    GaugePeer(ui::Gauge& gauge, PeerContext& context);
    void changed(ui::Property property) override;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void paint() const;

    ui::Gauge& gauge_;
};

} // namespace kv::win32
