#pragma once
// The controls that paint themselves into a window of our own class: each draws over its client
// area on WM_PAINT, and is drawn again when the one property that shows changes.

#include "ui/gauge.h"
#include "ui/image.h"
#include "window.h"

namespace kv::ui::win32 {

class PaintedPeer : public WindowPeer {
public:
    void changed(ui::Property property) override;

protected:
    // The derived peer makes the window (createOwnChild) once it can paint.
    PaintedPeer(ui::Control& control, PeerContext& context, ui::Property shownProperty);
    virtual void paint(HDC dc, const RECT& client) const = 0;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    ui::Property shownProperty_;
};

// The progress gauge: the bar in its colour over the share of the width that the progress gives,
// on white, without a border.
class GaugePeer : public PaintedPeer {
public:
    GaugePeer(ui::Gauge& gauge, PeerContext& context);
    void changed(ui::Property property) override;

private:
    void paint(HDC dc, const RECT& client) const override;

    ui::Gauge& gauge_;
    // The progress that the window shows or is about to show.
    int shownProgress_;
};

// An image: its icon drawn stretched over the whole control.
class ImagePeer : public PaintedPeer {
public:
    ImagePeer(ui::Image& image, PeerContext& context);

private:
    void paint(HDC dc, const RECT& client) const override;

    ui::Image& image_;
};

} // namespace kv::ui::win32
