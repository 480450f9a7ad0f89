// A form made real measures its texts in the fonts that its windows are given: a label or a
// button whose text is wider there than its design grows to hold it, at every density, and
// one whose text fits keeps its design.
#include "sample_window.h"
#include "win32_probe.h"

#include "core/cp1251.h"
#include "sys/win32/text.h"
#include "ui/button.h"
#include "ui/dpi_scale.h"
#include "ui/label.h"
#include "ui/text_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

// The text's extent in the window's own font.
int ExtentInOwnFont(HWND window, const std::string& text) {
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const std::wstring wide = sys::win32::Wide(text);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return extent.cx;
}

TEST(FormsMadeReal, GrowWhatTheirFontsMakeTooWideAndKeepWhatFits) {
    ui::win32::Win32Host host;
    ui::Application application{host, TestTitle()};
    ui::Form form(application, "fitted", "KvTestFitted");
    form.setBounds({0, 0, 300, 120});
    ui::Label wide(&form, "wide");
    wide.setBounds({10, 10, 40, 16});
    wide.setCaption(std::string("Интервал обновления:"_cp));
    ui::Label fits(&form, "fits");
    fits.setBounds({10, 40, 200, 16});
    fits.setCaption("ok");
    ui::Label clock(&form, "clock");
    clock.setBounds({10, 60, 20, 24});
    clock.setFont({19});
    clock.setCaption("0:00");
    clock.setRoomFor("00:00:00 PM");
    ui::Button button(&form, "button");
    button.setBounds({10, 90, 20, 25});
    button.setCaption(std::string("О программе"_cp));

    host.realize(form);

    const auto width = [](const ui::Control& control) { return PlaceInParent(ui::win32::WindowOf(control)).width; };
    EXPECT_GE(width(wide), ExtentInOwnFont(ui::win32::WindowOf(wide), wide.caption()));
    EXPECT_GE(width(clock), ExtentInOwnFont(ui::win32::WindowOf(clock), clock.roomFor()));
    EXPECT_GE(width(button), ExtentInOwnFont(ui::win32::WindowOf(button), button.caption()) +
                                 ui::ScalePixels(ui::kButtonFramePixels, host.dpi()) - 1);
    EXPECT_EQ(width(fits), ui::ScalePixels(200, host.dpi()));
}

} // namespace
} // namespace kv::test
