#pragma once
// An image: its icon drawn stretched over the whole control.

#include "peer_window.h"
#include "ui/image.h"

namespace kv::win32 {

class ImagePeer : public WindowPeer {
public:
    ImagePeer(ui::Image& image, PeerContext& context);
    void changed(ui::Property property) override;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void paint() const;

    ui::Image& image_;
};

} // namespace kv::win32
