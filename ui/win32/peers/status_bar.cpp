#include "status_bar.h"

#include "sys/win32/system_library.h"
#include "sys/win32/text.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace kv::win32 {
namespace {

// A themed status bar ignores its background colour, and the red of an unreachable menu must
// show: a blank theme name (an empty one would not do) switches the theme off. A system without
// uxtheme.dll draws no themes, so there is nothing to switch off.
void SwitchThemeOff(HWND bar) {
    static const auto setWindowTheme =
        SystemFunction<decltype(SetWindowTheme)>(LoadSystemLibrary(L"uxtheme.dll"), "SetWindowTheme");
    if (setWindowTheme)
        setWindowTheme(bar, L" ", L" ");
}

} // namespace

StatusBarPeer::StatusBarPeer(ui::StatusBar& bar, PeerContext& context) : WindowPeer(bar, context), bar_(bar) {
    // Placed by the layout like any other control, not glued to its parent's bottom edge.
    createCommonControl(STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, 0);
    SwitchThemeOff(hwnd());
    SendMessageW(hwnd(), SB_SIMPLE, TRUE, 0);
    showText();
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

void StatusBarPeer::showText() const {
    SendMessageW(hwnd(), SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(Wide(bar_.text()).c_str()));
}

void StatusBarPeer::showColor() const {
    const ui::Color& color = bar_.color();
    const COLORREF shown = color.buttonFace ? CLR_DEFAULT : RGB(color.rgb.red, color.rgb.green, color.rgb.blue);
    SendMessageW(hwnd(), SB_SETBKCOLOR, 0, static_cast<LPARAM>(shown));
    InvalidateRect(hwnd(), nullptr, TRUE);
}

} // namespace kv::win32
