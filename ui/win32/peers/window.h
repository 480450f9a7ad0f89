#pragma once
// What the peers of all windowed controls share: the window, the properties that every control
// has, and their place in the parent's layout.

#include "context.h"
#include "message_handler.h"
#include "subclass.h"
#include "ui/control.h"

#include <optional>

namespace kv::ui::win32 {

struct OwnWindowClass;

class WindowPeer : public virtual ui::ControlPeer, public MessageHandler {
public:
    ~WindowPeer() override;

    HWND hwnd() const { return hwnd_; }
    ui::Control& control() const { return control_; }
    PeerContext& context() const { return context_; }
    // Pixels at 96 DPI on the screen of the control's form.
    int scale(int pixels) const;
    RECT scale(const ui::Rect& rect) const;

    void changed(ui::Property property) override;
    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) final;
    void windowCreated(HWND window) override { hwnd_ = window; }
    void windowDestroyed() override;
    const ui::Application& application() const override;

    // The place this window takes when the layout offers it `offered` (device pixels); a label
    // sized to its text takes less.
    virtual RECT placeFor(const RECT& offered) const { return offered; }
    // The part of the client area in which aligned children are arranged.
    virtual RECT childArea() const;
    // Takes the control's font again, after it or a parent's changed.
    virtual void applyFont();
    // The form moved to a screen of another density: what the layout does not place is made
    // anew at the new scale.
    virtual void rescale() { applyFont(); }

protected:
    WindowPeer(ui::Control& control, PeerContext& context);
    // Creates the window as a child of the parent's window, at its place: a common control,
    // hooked by a subclass, or a window of a class of our own.
    void createCommonControl(const wchar_t* windowClass, DWORD style, DWORD exStyle);
    void createOwnChild(const OwnWindowClass& windowClass, DWORD style, DWORD exStyle);
    // The messages of this peer's own kind.
    virtual bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void setStyleBit(DWORD bit, bool on) const;
    void relayoutParent() const;

private:
    DWORD childStyle() const;
    HMENU newChildId() const;

    ui::Control& control_;
    PeerContext& context_;
    HWND hwnd_ = nullptr;
    std::optional<Subclass> subclass_;
};

// The peer of a windowed control, or null for one without a window (yet).
WindowPeer* WindowPeerOf(const ui::Control& control);
HWND WindowOf(const ui::Control& control);

} // namespace kv::ui::win32
