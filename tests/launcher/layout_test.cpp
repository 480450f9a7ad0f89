// The launcher's window as the user first sees it: its controls, their places, captions and
// states.

#include "core/cp1251.h"
#include "launcher_rig.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

// The red is expected for the text of lblComp and the blue for that of lblUser, the two labels of
// the top strip.
const ui::Color kRed = ui::Color::Fixed(255, 0, 0);
const ui::Color kBlue = ui::Color::Fixed(0, 0, 255);

// The rig is built but start() is not called, so this and the other layout tests check what the
// constructor alone leaves, before FormCreate runs. The refresh timer is therefore expected to be
// active already at that point.
TEST(LauncherLayout, TheWindow) {
    Launcher l;
    const TForm1& f = l.form;
    EXPECT_EQ(f.caption(), Cp("КВИЛОН. Выберите программу"_cp));
    EXPECT_EQ(f.className(), "TForm1");
    // The starting size equals the minimum size, so a change to one pair of numbers must be made
    // to the other.
    EXPECT_EQ(f.bounds().width, 541);
    EXPECT_EQ(f.bounds().height, 558);
    EXPECT_EQ(f.minimumWidth(), 541);
    EXPECT_EQ(f.minimumHeight(), 558);
    EXPECT_TRUE(f.centered());
    EXPECT_EQ(f.font().height, 11);
    EXPECT_EQ(l.app.mainForm(), &f);
    ASSERT_EQ(f.popupMenu(), &f.pm1);
    // The size is asserted, not just expected, because the next lines index the first item.
    ASSERT_EQ(f.pm1.items().size(), 1u);
    EXPECT_EQ(f.pm1.items()[0].name, "N1");
    EXPECT_EQ(f.pm1.items()[0].caption, Cp("Запустить"_cp));
    EXPECT_EQ(f.CoolTrayIcon1.caption(), Cp("Квилон"_cp));
    EXPECT_EQ(PictureOf(f.CoolTrayIcon1.icon()), "kvilon");
    // One refresh interval is as long as 600 ticks of the clock timer, 600000 against 1000.
    EXPECT_EQ(f.tmrUpdate.interval(), 600000);
    EXPECT_TRUE(f.tmrUpdate.active());
    EXPECT_EQ(f.tmrTime.interval(), 1000);
}

TEST(LauncherLayout, TheStripsTreeAndStatusLine) {
    Launcher l;
    const TForm1& f = l.form;
    EXPECT_EQ(f.pnlTop.align(), ui::Align::Top);
    EXPECT_EQ(f.pnlTop.bounds().height, 17);
    EXPECT_EQ(f.lblComp.parent(), &f.pnlTop);
    EXPECT_EQ(f.lblComp.bounds().x, 0);
    // The label covers x from 0 to 239, and lblUser starts at 241, which leaves a gap of one
    // between them.
    EXPECT_EQ(f.lblComp.bounds().width, 240);
    EXPECT_EQ(f.lblComp.textAlign(), ui::TextAlign::Center);
    EXPECT_EQ(f.lblComp.font(), (ui::Font{0, true, kRed}));
    EXPECT_EQ(f.lblUser.parent(), &f.pnlTop);
    EXPECT_EQ(f.lblUser.bounds().x, 241);
    EXPECT_TRUE(f.lblUser.autoSize());
    EXPECT_EQ(f.lblUser.font(), (ui::Font{0, true, kBlue}));

    EXPECT_EQ(f.pnlCenter.align(), ui::Align::Client);
    EXPECT_EQ(f.tv1.parent(), &f.pnlCenter);
    // The tree fills what the status line, aligned to the bottom of the same panel, leaves free.
    EXPECT_EQ(f.tv1.align(), ui::Align::Client);
    EXPECT_TRUE(f.tv1.readOnly());
    EXPECT_EQ(f.tv1.font().height, 16);
    EXPECT_EQ(f.tv1.indent(), 19);
    // Compared by address: the tree must draw from the form's own image list, since nodes refer to
    // their pictures by index into it.
    EXPECT_EQ(f.tv1.images(), f.il1.get());
    EXPECT_EQ(f.stat1.parent(), &f.pnlCenter);
    EXPECT_EQ(f.stat1.align(), ui::Align::Bottom);
    EXPECT_EQ(f.stat1.bounds().height, 19);

    EXPECT_EQ(f.pnlRight.align(), ui::Align::Right);
    EXPECT_EQ(f.pnlRight.bounds().width, 87);
}

TEST(LauncherLayout, TheColumnOfButtons) {
    Launcher l;
    TForm1& f = l.form;
    // Bounds are x, y, width and height. Neighbours may overlap by one: btnLoad ends at 1 + 25 =
    // 26, while btnExpandAll starts at 25. The tiny btnV lies in the gap between the four arrow
    // buttons, x 35 to 61 and y 361 to 384. The twelve rows marked false are the buttons that
    // setup mode shows.
    const struct {
        const ui::Control& control;
        const char* caption;
        ui::Rect bounds;
        bool shown;
    } column[] = {
        {f.btnLoad, "Обновить", {6, 1, 75, 25}, true},
        {f.btnExpandAll, "Развернуть", {6, 25, 75, 25}, true},
        {f.btnCollapseAll, "Свернуть", {6, 49, 75, 25}, true},
        {f.btnSave2, "Сохранить", {6, 87, 75, 34}, false},
        {f.btnSaveIco, "Сохранить иконки", {6, 120, 75, 33}, false},
        {f.btnChange, "Изменить", {6, 160, 75, 26}, false},
        {f.btnAdd, "Добавить", {6, 184, 75, 25}, false},
        {f.btnaddChild, "Добав.влож", {6, 208, 75, 26}, false},
        {f.btnDelete, "Удалить", {6, 233, 75, 24}, false},
        {f.btnSave, "Сохр. (стар)", {6, 272, 75, 23}, false},
        {f.btnLoad2, "Читать (стар)", {6, 296, 75, 25}, false},
        {f.btnUp, "^", {34, 336, 25, 25}, false},
        {f.btnLeft, "<", {10, 360, 25, 25}, false},
        {f.btnRight, ">", {61, 360, 25, 25}, false},
        {f.btnV, "-", {44, 368, 7, 9}, true},
        {f.btnDown, "_", {34, 384, 26, 25}, false},
        {f.lblTime, "00:00:00", {1, 416, 70, 24}, true},
        {f.btnAbout, "О программе", {6, 456, 78, 25}, true},
        {f.g1, "", {4, 488, 80, 42}, true},
    };
    for (const auto& c : column) {
        SCOPED_TRACE(c.control.name());
        EXPECT_EQ(c.control.parent(), &f.pnlRight);
        // The table's captions are UTF-8 and the controls hold CP1251 bytes, so the expected text
        // is converted before it is compared.
        EXPECT_EQ(c.control.caption(), Utf8ToCp1251(c.caption));
        EXPECT_EQ(c.control.bounds(), c.bounds);
        EXPECT_EQ(c.control.visible(), c.shown);
        // The table holds references, so comparing addresses picks out btnSave as the one control
        // expected to be disabled.
        EXPECT_EQ(c.control.enabled(), &c.control != &f.btnSave);
    }
    EXPECT_TRUE(f.btnSave2.wordWrap());
    EXPECT_TRUE(f.btnSaveIco.wordWrap());
    EXPECT_TRUE(f.btnSave.wordWrap());
    EXPECT_EQ(f.btnV.font().height, 8);
    EXPECT_EQ(f.lblTime.font().height, 19);
    EXPECT_EQ(f.g1.progress(), 0);
}

} // namespace
} // namespace kv::test
