#pragma once
// The status line: a status bar with one simple panel, its text and its background colour.

#include "ui/status_bar.h"
#include "window.h"

namespace kv::ui::win32 {

class StatusBarPeer : public WindowPeer {
public:
    StatusBarPeer(ui::StatusBar& bar, PeerContext& context);
    void changed(ui::Property property) override;

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // The bar paints itself at once whenever its text changes. A refresh names every item it
    // reads, faster than the eye can follow, and under Wine each paint costs a dozen requests to
    // the server: the bar takes a new text at most once a frame, and the last one of a burst
    // when the frame is over. No text ever replaces a newer one.
    void showText();
    void putText(DWORD now);
    void showColor() const;

    ui::StatusBar& bar_;
    DWORD textPutAt_ = 0;
    bool textPending_ = false;
    bool timerArmed_ = false;
};

} // namespace kv::ui::win32
