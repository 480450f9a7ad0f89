#include "label.h"

#include "dc.h"
#include "reflection.h"
#include "sys/win32/text.h"

namespace kv::ui::win32 {
namespace {

constexpr DWORD kAlignmentStyles = SS_LEFT | SS_CENTER | SS_RIGHT;

COLORREF TextColorOf(const ui::Font& font) {
    if (font.color.buttonFace)
        return GetSysColor(COLOR_BTNTEXT);
    return RGB(font.color.rgb.red, font.color.rgb.green, font.color.rgb.blue);
}

} // namespace

LabelPeer::LabelPeer(ui::Label& label, PeerContext& context) : WindowPeer(label, context), label_(label) {
    // Texts such as user names are shown as they are: an ampersand is no mnemonic here.
    createCommonControl(L"STATIC", alignmentStyle() | SS_NOPREFIX, 0);
}

DWORD LabelPeer::alignmentStyle() const {
    switch (label_.textAlign()) {
    case ui::TextAlign::Center:
        return SS_CENTER;
    case ui::TextAlign::Right:
        return SS_RIGHT;
    case ui::TextAlign::Left:
        break;
    }
    return SS_LEFT;
}

void LabelPeer::changed(ui::Property property) {
    switch (property) {
    case ui::Property::TextAlign:
        setStyleBit(kAlignmentStyles, false);
        setStyleBit(alignmentStyle(), true);
        InvalidateRect(hwnd(), nullptr, TRUE);
        break;
    case ui::Property::AutoSize:
        relayoutParent();
        break;
    case ui::Property::Caption:
        WindowPeer::changed(property);
        // Sized to its text, the label takes the new text's size.
        if (label_.autoSize())
            relayoutParent();
        break;
    case ui::Property::Font:
        WindowPeer::changed(property);
        // The colour and the weight come with the font.
        InvalidateRect(hwnd(), nullptr, TRUE);
        break;
    default:
        WindowPeer::changed(property);
        break;
    }
}

void LabelPeer::applyFont() {
    WindowPeer::applyFont();
    if (label_.autoSize())
        relayoutParent();
}

SIZE LabelPeer::textSize() const {
    WindowDc dc(hwnd());
    SelectScope font(dc.dc(), reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    const std::wstring text = sys::win32::Wide(label_.caption());
    RECT measured{};
    // An empty text still has the height of a line.
    DrawTextW(dc.dc(), text.empty() ? L" " : text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return {text.empty() ? 0 : measured.right - measured.left, measured.bottom - measured.top};
}

RECT LabelPeer::placeFor(const RECT& offered) const {
    if (!label_.autoSize())
        return offered;
    // Sized to its text, it grows to the right from its place.
    const SIZE size = textSize();
    return {offered.left, offered.top, offered.left + size.cx, offered.top + size.cy};
}

bool LabelPeer::handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // A disabled label keeps the system's grey.
    if (message != kReflectedColor || !label_.enabled())
        return false;
    const auto dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, TextColorOf(label_.font()));
    SetBkMode(dc, TRANSPARENT);
    result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    return true;
}

} // namespace kv::ui::win32
