#include "status_bar.h"

#include "sys/win32/system_library.h"
#include "sys/win32/text.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace kv::ui::win32 {
namespace {

// About one frame of a screen at 60 Hz.
constexpr DWORD kFrameMs = 16;
constexpr UINT_PTR kPendingTextTimer = 1;

// A themed status bar ignores its background colour, and the red of an unreachable menu must
// show: a blank theme name (an empty one would not do) switches the theme off. A system without
// uxtheme.dll draws no themes, so there is nothing to switch off.
void SwitchThemeOff(HWND bar) {
    static const auto setWindowTheme = sys::win32::SystemFunction<decltype(SetWindowTheme)>(
        sys::win32::LoadSystemLibrary(L"uxtheme.dll"), "SetWindowTheme");
    if (setWindowTheme)
        setWindowTheme(bar, L" ", L" ");
}

} // namespace

StatusBarPeer::StatusBarPeer(ui::StatusBar& bar, PeerContext& context) : WindowPeer(bar, context), bar_(bar) {
    // Placed by the layout like any other control, not glued to its parent's bottom edge.
    createCommonControl(STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, 0);
    SwitchThemeOff(hwnd());
    SendMessageW(hwnd(), SB_SIMPLE, TRUE, 0);
    putText(GetTickCount());
    showColor();
}

void StatusBarPeer::changed(ui::Property property) {
    switch (property) {
    case ui::Property::Caption:
        showText();
        break;
    case ui::Property::Color:
        showColor();
        break;
    default:
        WindowPeer::changed(property);
        break;
    }
}

bool StatusBarPeer::handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_TIMER:
        if (wParam != kPendingTextTimer)
            return false;
        KillTimer(hwnd(), kPendingTextTimer);
        timerArmed_ = false;
        if (textPending_)
            putText(GetTickCount());
        result = 0;
        return true;
    case SB_GETTEXTA:
    case SB_GETTEXTW:
    case SB_GETTEXTLENGTHA:
    case SB_GETTEXTLENGTHW:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        // Whoever asks, this program or another, reads the text that the bar was given last,
        // drawn or not yet.
        if (textPending_)
            putText(GetTickCount());
        return false;
    default:
        return false;
    }
}

void StatusBarPeer::showText() {
    const DWORD now = GetTickCount();
    if (now - textPutAt_ < kFrameMs) {
        if (!timerArmed_)
            timerArmed_ = SetTimer(hwnd(), kPendingTextTimer, kFrameMs, nullptr) != 0;
        // Without a timer to show it later, the text is shown now.
        if (timerArmed_) {
            textPending_ = true;
            return;
        }
    }
    putText(now);
    context().pendingPaints().letThroughNowAndThen(hwnd());
}

void StatusBarPeer::putText(DWORD now) {
    SendMessageW(hwnd(), SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(sys::win32::Wide(bar_.text()).c_str()));
    textPutAt_ = now;
    textPending_ = false;
}

void StatusBarPeer::showColor() const {
    const ui::Color& color = bar_.color();
    const COLORREF shown = color.buttonFace ? CLR_DEFAULT : RGB(color.rgb.red, color.rgb.green, color.rgb.blue);
    SendMessageW(hwnd(), SB_SETBKCOLOR, 0, static_cast<LPARAM>(shown));
    InvalidateRect(hwnd(), nullptr, TRUE);
}

} // namespace kv::ui::win32
