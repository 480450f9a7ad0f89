#pragma once
// Keys held for the program from anywhere on the desktop, through RegisterHotKey: a window of
// no size and no place on screen receives the presses and runs what the claim asked for.

#include "sys/global_hotkeys.h"
#include "ui/application.h"
#include "ui/win32/peers/message_handler.h"

#include <functional>
#include <vector>

namespace kv::ui::win32 {

class Win32Hotkeys : public sys::GlobalHotkeys, private MessageHandler {
public:
    explicit Win32Hotkeys(const ui::Application& application) : application_(application) {}
    ~Win32Hotkeys() override;
    Win32Hotkeys(const Win32Hotkeys&) = delete;
    Win32Hotkeys& operator=(const Win32Hotkeys&) = delete;

    bool claim(const Hotkey& hotkey, std::function<void()> pressed) override;

private:
    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void windowDestroyed() override { window_ = nullptr; }
    const ui::Application& application() const override { return application_; }

    const ui::Application& application_;
    HWND window_ = nullptr;
    // What each press runs, by the key's number less one.
    std::vector<std::function<void()>> pressed_;
};

} // namespace kv::ui::win32
