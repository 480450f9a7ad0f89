// Both programs at the density of the screen they start on, and laid out again when their
// window moves to a screen of another density, as the system tells a window with WM_DPICHANGED:
// the places of the controls read from outside, a picture at each density, and the About box,
// which opens at the density of the window it is opened from. The runner sets the screen's
// density in the prefix and tells it in KV_E2E_DPI.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "driver/remote_buffer.h"
#include "driver/screenshot.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"
#include "ui/dpi_scale.h"

namespace e2e {
namespace {

using ::testing::Ne;

int ScreenDpi() {
    const char* dpi = std::getenv("KV_E2E_DPI");
    return dpi ? std::atoi(dpi) : kv::ui::kDesignDpi;
}

RECT ToRECT(const kv::ui::Rect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// The window's place in its parent's client area.
RECT PlaceInParent(HWND window) {
    RECT place{};
    ::GetWindowRect(window, &place);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

RECT ClientArea(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return client;
}

// A control of the design, found by its caption, with its place in its parent at 96 DPI.
struct DesignButton {
    std::string_view caption;
    kv::ui::Rect bounds;
};

struct ProgramDesign {
    std::string_view name; // of the pictures
    std::string_view program;
    kv::ui::Rect client;
    kv::ui::Rect topStrip;
    kv::ui::Rect rightColumn;
    kv::ui::Rect statusLine; // in the middle panel
    std::vector<DesignButton> buttons;
    kv::ui::Rect aboutBox;
};

const ProgramDesign kLauncherDesign{
    "launcher",
    "kvilon.exe",
    {0, 0, 541, 558},
    {0, 0, 541, 17},
    {454, 17, 87, 541},
    {0, 522, 454, 19},
    {{"Развернуть"_cp, {6, 25, 75, 25}}, {"Свернуть"_cp, {6, 49, 75, 25}}, {"О программе"_cp, {6, 456, 78, 25}}},
    {0, 0, 298, 213},
};

const ProgramDesign kConfiguratorDesign{
    "configurator",
    "kvilon_config.exe",
    {0, 0, 533, 637},
    {0, 0, 533, 49},
    {456, 49, 77, 588},
    {0, 569, 456, 19},
    {{"Тест"_cp, {3, 24, 75, 25}}, {"О программе"_cp, {3, 448, 78, 25}}},
    {0, 0, 296, 210},
};

class DensityTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        // Read as the programs see their windows, not scaled for a program that knows nothing
        // of densities.
        ::SetProcessDPIAware();
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    }

    // Starts the program and follows its window from the screen's density to the next one.
    void CheckAtTwoDensities(const ProgramDesign& design) {
        Program& program = Start(design.program);
        const HWND window = WaitFor([&]() -> HWND {
            HWND found = FindTopLevel(program.Id(), L"TForm1");
            return found && IsShown(found) && Tree(found) && ::SendMessageW(Tree(found), TVM_GETCOUNT, 0, 0) > 0
                       ? found
                       : nullptr;
        });
        ASSERT_THAT(window, Ne(nullptr));
        const int dpi = ScreenDpi();
        EXPECT_EQ(ClientArea(window).bottom, kv::ui::ScalePixels(design.client.height, dpi));
        ExpectLaidOutAt(window, design, dpi);
        Picture(window, std::string(design.name) + "-" + std::to_string(dpi) + "dpi.bmp");

        // Up a step, and from the densest screen back to one of 100 %.
        const int next = dpi == 96 ? 144 : dpi == 144 ? 192 : 96;
        const RECT offered = OfferedPlace(window, dpi, next);
        MoveToDensity(window, next, offered);
        // The window takes the place the system offers, but no narrower than its minimum, which
        // holds its texts at the new density.
        RECT taken{};
        ::GetWindowRect(window, &taken);
        EXPECT_EQ(taken.left, offered.left);
        EXPECT_EQ(taken.top, offered.top);
        EXPECT_EQ(taken.bottom, offered.bottom);
        EXPECT_GE(taken.right, offered.right);
        ExpectLaidOutAt(window, design, next);
        Picture(window,
                std::string(design.name) + "-" + std::to_string(dpi) + "dpi-to-" + std::to_string(next) + "dpi.bmp");

        PressButton(Button(window, "О программе"_cp));
        const HWND box = WaitFor([&]() -> HWND {
            HWND found = FindTopLevel(program.Id(), L"TAboutBox");
            return found && IsShown(found) ? found : nullptr;
        });
        ASSERT_THAT(box, Ne(nullptr));
        EXPECT_EQ(ClientArea(box).bottom, kv::ui::ScalePixels(design.aboutBox.height, next));
        EXPECT_GE(ClientArea(box).right, kv::ui::ScalePixels(design.aboutBox.width, next));
        const HWND ok = FindChild(box, L"Button", L"OK");
        ExpectDesignPlace(ok, {(design.aboutBox.width - 75) / 2, 178, 75, 25}, next, "OK");
        Picture(box, std::string(design.name) + "-about-" + std::to_string(next) + "dpi.bmp");
        PressButton(ok);
        EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(box) || !IsShown(box); }));
    }

    // The place the system offers the window on a screen of `to`: its size, frame and all,
    // scaled about its centre, which keeps a window that grows on the screen.
    static RECT OfferedPlace(HWND window, int from, int to) {
        RECT place{};
        ::GetWindowRect(window, &place);
        const int width = ::MulDiv(place.right - place.left, to, from);
        const int height = ::MulDiv(place.bottom - place.top, to, from);
        const int left = (place.left + place.right - width) / 2;
        const int top = (place.top + place.bottom - height) / 2;
        return {left, top, left + width, top + height};
    }

    // What the system sends a window that moved to a screen of `dpi`; the offered place lives in
    // the program's memory, as the system's own would.
    static void MoveToDensity(HWND window, int dpi, const RECT& offered) {
        RemoteBuffer place(window, sizeof offered);
        place.Put(0, offered);
        ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), place.Param());
    }

    // A control whose text may make it wider than its design, but not narrower, and that keeps
    // its place and its height.
    static void ExpectDesignPlace(HWND control, const kv::ui::Rect& design, int dpi, std::string_view name) {
        ASSERT_THAT(control, Ne(nullptr)) << name;
        const RECT expected = ToRECT(kv::ui::ScaleRect(design, dpi));
        const RECT place = PlaceInParent(control);
        EXPECT_EQ(place.left, expected.left) << name << " at " << dpi << " DPI";
        EXPECT_EQ(place.top, expected.top) << name << " at " << dpi << " DPI";
        EXPECT_EQ(place.bottom, expected.bottom) << name << " at " << dpi << " DPI";
        EXPECT_GE(place.right, expected.right) << name << " at " << dpi << " DPI";
    }

    void ExpectLaidOutAt(HWND window, const ProgramDesign& design, int dpi) const {
        const RECT client = ClientArea(window);
        const auto s = [dpi](int pixels) { return kv::ui::ScalePixels(pixels, dpi); };
        const int strip = s(design.topStrip.height);
        std::vector<RECT> panels;
        for (HWND panel : Descendants(window, L"KvilonPanel"))
            if (::GetParent(panel) == window)
                panels.push_back(PlaceInParent(panel));
        const RECT top{0, 0, client.right, strip};
        EXPECT_TRUE(std::any_of(panels.begin(), panels.end(), [&](const RECT& r) { return ::EqualRect(&r, &top); }))
            << "the strip on top at " << dpi << " DPI";
        const int column = kv::ui::ScaleRect(design.rightColumn, dpi).width;
        EXPECT_TRUE(std::any_of(panels.begin(), panels.end(),
                                [&](const RECT& r) {
                                    return r.right == client.right && r.top == strip && r.bottom == client.bottom &&
                                           r.right - r.left >= column;
                                }))
            << "the column on the right at " << dpi << " DPI";

        const HWND bar = StatusBar(window);
        ASSERT_THAT(bar, Ne(nullptr));
        const RECT line = PlaceInParent(bar);
        EXPECT_EQ(line.bottom - line.top, kv::ui::ScaleRect(design.statusLine, dpi).height) << dpi << " DPI";
        EXPECT_EQ(line.bottom, ClientArea(::GetParent(bar)).bottom) << dpi << " DPI";

        const HWND tree = Tree(window);
        EXPECT_EQ(::SendMessageW(tree, TVM_GETINDENT, 0, 0), s(19)) << dpi << " DPI";
        EXPECT_GE(::SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0), s(16)) << dpi << " DPI";
        for (const DesignButton& button : design.buttons)
            ExpectDesignPlace(Button(window, button.caption), button.bounds, dpi, button.caption);
    }

    void Picture(HWND window, const std::string& name) const {
        ASSERT_TRUE(BringToFront(window));
        // A window just opened or laid out again may not be on the screen whole yet: a control
        // not yet drawn there is black through and through.
        const auto drawn = [](HWND control) {
            RECT place{};
            ::GetWindowRect(control, &place);
            const std::optional<std::string> picture = ScreenRectAsBmp(place);
            constexpr std::size_t kBmpHeaders = 54;
            return !IsShown(control) || ::IsRectEmpty(&place) ||
                   (picture && picture->find_first_not_of('\0', kBmpHeaders) != std::string::npos);
        };
        EXPECT_TRUE(WaitUntil([&] {
            const std::vector<HWND> controls = Descendants(window);
            return std::all_of(controls.begin(), controls.end(), drawn);
        })) << name;
        EXPECT_TRUE(SaveWindowScreenshot(window, ArtifactPath(name)));
    }
};

TEST_F(DensityTest, TheLauncherAtTheScreensDensityAndAtTheNextOne) {
    CheckAtTwoDensities(kLauncherDesign);
}

TEST_F(DensityTest, TheConfiguratorAtTheScreensDensityAndAtTheNextOne) {
    CheckAtTwoDensities(kConfiguratorDesign);
}

} // namespace
} // namespace e2e
