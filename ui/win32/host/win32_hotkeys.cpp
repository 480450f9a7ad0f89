#include "win32_hotkeys.h"

#include "ui/win32/peers/window_class.h"

#include <utility>

namespace kv::ui::win32 {
namespace {

// A press held down repeats: the window would flicker between shown and hidden.
constexpr UINT kNoRepeat = 0x4000; // MOD_NOREPEAT, Windows 7 and later

UINT Modifiers(const Hotkey& hotkey) {
    UINT modifiers = kNoRepeat;
    if (hotkey.modifiers & kHotkeyAlt)
        modifiers |= MOD_ALT;
    if (hotkey.modifiers & kHotkeyCtrl)
        modifiers |= MOD_CONTROL;
    if (hotkey.modifiers & kHotkeyShift)
        modifiers |= MOD_SHIFT;
    if (hotkey.modifiers & kHotkeyWin)
        modifiers |= MOD_WIN;
    return modifiers;
}

} // namespace

Win32Hotkeys::~Win32Hotkeys() {
    if (!window_)
        return;
    // Numbers 1 to the size of the list are exactly the claims that succeeded.
    for (std::size_t id = 1; id <= pressed_.size(); ++id)
        UnregisterHotKey(window_, static_cast<int>(id));
    UnbindOwnWindow(window_);
    DestroyWindow(window_);
}

bool Win32Hotkeys::claim(const Hotkey& hotkey, std::function<void()> pressed) {
    if (!window_)
        window_ = CreateOwnWindow({L"KvilonHotkeys"}, *this, 0, 0, {}, HWND_MESSAGE);
    // A refused claim uses up no number: with two keys held, the third tries 3, and if the system
    // refuses it, the next claim tries 3 again. Storing the function only after success keeps
    // number 3 at index 2.
    const int id = static_cast<int>(pressed_.size() + 1);
    if (!RegisterHotKey(window_, id, Modifiers(hotkey), hotkey.key))
        return false;
    pressed_.push_back(std::move(pressed));
    return true;
}

bool Win32Hotkeys::onMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // The system's own hotkeys carry negative numbers, which are huge as a WPARAM and fail the
    // range check.
    if (message != WM_HOTKEY || wParam < 1 || wParam > pressed_.size())
        return false;
    const std::function<void()>& pressed = pressed_[wParam - 1];
    // A key may be claimed with an empty function: the press is then swallowed.
    if (pressed)
        pressed();
    result = 0;
    return true;
}

} // namespace kv::ui::win32
