// The About box: its fixed content, the configurator's version line, and its life as a modal
// dialog of the main window.

#include "core/cp1251.h"
#include "test_window.h"
#include "window/about_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace kv::test {
namespace {

// Runs with two sizes because the constructor takes them, while all texts and styles must stay the
// same. The centring check doubles the distances to stay in whole numbers: a button 75 wide in a
// box 298 wide could sit at 111 or 112, which gives -1 or 1, and both pass.
TEST(AboutBox, ShowsTheProductInAFixedCentredDialog) {
    ProgramRig rig;
    for (const auto& [width, height] : {std::pair{298, 213}, std::pair{296, 210}}) {
        TAboutBox box(rig.app, width, height);
        EXPECT_EQ(box.caption(), Cp("О программе (About)"_cp));
        EXPECT_EQ(box.borderStyle(), ui::BorderStyle::Dialog);
        EXPECT_TRUE(box.centered());
        EXPECT_EQ(box.bounds().width, width);
        EXPECT_EQ(box.bounds().height, height);
        EXPECT_EQ(box.Panel1.bevelInner(), ui::Bevel::Raised);
        EXPECT_EQ(box.Panel1.bevelOuter(), ui::Bevel::Lowered);
        EXPECT_EQ(box.ProductName.caption(), Cp("Квилон"_cp));
        EXPECT_EQ(box.Version.caption(), Cp("Версия 1.1.8.3 от 11/09/2012"_cp));
        EXPECT_EQ(box.OKButton.caption(), "OK");
        EXPECT_TRUE(box.OKButton.isDefault());
        // The button sits centred under the panel, to the pixel.
        EXPECT_LE(std::abs(2 * box.OKButton.bounds().x + box.OKButton.bounds().width - width), 1);
        EXPECT_GE(box.OKButton.bounds().y, box.Panel1.bounds().y + box.Panel1.bounds().height);
    }
}

// The box's copy is told apart from the application's icon by a change of the application's
// icon while the box is open: a copy keeps its picture alive and shown, a shared icon would not.
TEST(AboutBox, ShowsACopyOfTheApplicationsIcon) {
    ProgramRig rig;
    auto program = std::make_shared<const FakeIconData>("kvilon");
    const std::weak_ptr<const sys::IconData> programAlive = program;
    // The picture is moved in, so from here the test itself watches it only through the weak
    // pointer and does not keep it alive.
    rig.app.setIcon(sys::Icon(std::move(program)));
    {
        TAboutBox box(rig.app, 298, 213);
        EXPECT_EQ(PictureOf(box.ProgramIcon.icon()), "kvilon");
    }
    EXPECT_EQ(PictureOf(rig.app.icon()), "kvilon") << "closing the box leaves the application's icon";
    {
        TAboutBox box(rig.app, 298, 213);
        // This takes away the application's hold on the first picture. What keeps it from expiring
        // now can only be the box, and when the box goes at the end of the block the picture must
        // go too.
        rig.app.setIcon(FakeIcon("other"));
        EXPECT_EQ(PictureOf(box.ProgramIcon.icon()), "kvilon");
        EXPECT_FALSE(programAlive.expired()) << "the box holds no picture of its own";
    }
    EXPECT_TRUE(programAlive.expired()) << "the box's copy outlived the box";
    EXPECT_EQ(PictureOf(rig.app.icon()), "other");
}

// The rows cover no policy, one, two and three. User and machine policies share one list, and the
// names keep the order MenuPath, Hotkey, LocalCopy in both parts. A default counts with start.ini:
// in the second row LocalCopy is Default and still stands after "start.ini:". When policies set
// all three, the start.ini part is left out.
TEST(AboutBox, SaysWhichSettingsAPolicySets) {
    using S = SettingSource;
    const struct {
        S menuPath, hotkey, localCopy;
        std::string line; // UTF-8
    } cases[] = {
        {S::File, S::Default, S::Default, "Настройки: start.ini"},
        {S::MachinePolicy, S::File, S::Default, "Политика: MenuPath; start.ini: Hotkey, LocalCopy"},
        {S::File, S::UserPolicy, S::MachinePolicy, "Политика: Hotkey, LocalCopy; start.ini: MenuPath"},
        {S::UserPolicy, S::MachinePolicy, S::UserPolicy, "Политика: MenuPath, Hotkey, LocalCopy"},
    };
    ProgramRig rig;
    for (const auto& c : cases) {
        // A new box for each row, so that no line left by the row before can pass for this one's.
        TAboutBox box(rig.app, 298, 213);
        Settings settings;
        settings.MenuPathFrom = c.menuPath;
        settings.HotkeyFrom = c.hotkey;
        settings.LocalCopyFrom = c.localCopy;
        box.ShowSettingSources(settings);
        EXPECT_EQ(Cp1251ToUtf8(box.SourcesLine.caption()), c.line);
        // Between the version line and the contact lines, inside the panel.
        const ui::Rect line = box.SourcesLine.bounds();
        EXPECT_GE(line.y, box.Version.bounds().y + box.Version.bounds().height);
        EXPECT_LE(line.y + line.height, box.SupportLine.bounds().y);
        EXPECT_LE(line.x + line.width, box.Panel1.bounds().width);
    }
}

TEST(AboutBox, OkClosesItWithTheResultOk) {
    ProgramRig rig;
    TAboutBox box(rig.app, 298, 213);
    // showModal returns only when the box closes, so the click has to be set up beforehand and
    // come from inside the modal loop. The cast holds because this box is the only form the test
    // shows.
    rig.host.insideModal = [](ui::Form& form) { static_cast<TAboutBox&>(form).OKButton.click(); };
    EXPECT_EQ(box.showModal(), ui::ModalResult::Ok);
}

// The number beside the text decides whether the line changes. With 1 and an empty text only the
// word before the version remains; with 0 the line stays fixed although a text came along. A
// reader that throws also leaves the fixed line, and the exception does not leave ShowFileVersion.
TEST(AboutBox, ShowsTheExecutablesFileVersionWhenItCarriesOne) {
    // The caption that a new box starts with.
    const std::string fixed = Cp("Версия 1.1.8.3 от 11/09/2012"_cp);
    const struct {
        const char* name;
        std::function<sys::FileVersionInfo(const std::string&)> read;
        std::string line;
    } cases[] = {
        {"fixed part",
         [](const std::string&) {
             return sys::FileVersionInfo{"1.2.2.1", 2};
         },
         Cp("Версия "_cp) + "1.2.2.1"},
        {"translation table only",
         [](const std::string&) {
             return sys::FileVersionInfo{"", 1};
         },
         Cp("Версия "_cp)},
        {"no version information",
         [](const std::string&) {
             return sys::FileVersionInfo{"9.9.9.9", 0};
         },
         fixed},
        {"unreadable", [](const std::string&) -> sys::FileVersionInfo { throw std::runtime_error("bad"); }, fixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRig rig;
        std::string asked;
        // Notes the path before the row's reader runs, so the path is checked even in the row
        // whose reader throws.
        rig.versions.answer = [&](const std::string& path) {
            asked = path;
            return c.read(path);
        };
        TAboutBox box(rig.app, 296, 210);
        box.ShowFileVersion(rig.versions, "C:\\kvilon\\kvilon_config.exe");
        EXPECT_EQ(asked, "C:\\kvilon\\kvilon_config.exe");
        EXPECT_EQ(box.Version.caption(), c.line);
    }
}

// A box that counts how many of its kind are alive.
struct CountedBox : TAboutBox {
    // The count goes up only once the base is built, so a constructor that throws leaves it
    // balanced. The counter belongs to the test and must outlive the box.
    CountedBox(ui::Application& app, int& alive) : TAboutBox(app, 298, 213), alive_(alive) { ++alive_; }
    ~CountedBox() override { --alive_; }
    int& alive_;
};

// Each click must make its own box and release it before returning. The count inside the loop is 1
// on the second click too; a first box that was kept would make it 2.
TEST(AboutBox, TheButtonShowsANewBoxModallyAndReleasesItAfterwards) {
    OpenWindow w;
    int alive = 0;
    int made = 0;
    w.window.aboutBoxFactory = [&] {
        ++made;
        return std::make_unique<CountedBox>(w.app, alive);
    };
    int shownAlive = 0;
    w.host.insideModal = [&](ui::Form& form) {
        EXPECT_TRUE(form.modal());
        EXPECT_EQ(form.className(), "TAboutBox");
        shownAlive = alive;
    };
    w.window.btnAboutClick();
    w.window.btnAboutClick();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(shownAlive, 1);
    EXPECT_EQ(alive, 0);

    // The exception starts inside the modal loop. It must reach the caller of the click, and the
    // box must still be released on the way.
    w.host.insideModal = [](ui::Form&) { throw std::runtime_error("painting failed"); };
    EXPECT_THROW(w.window.btnAboutClick(), std::runtime_error);
    EXPECT_EQ(alive, 0);
}

} // namespace
} // namespace kv::test
