// Items for some users and computers only: the launcher's refresh leaves out the items whose
// condition does not hold, and asks who and where off the window's thread.

#include "core/cp1251.h"
#include "launcher_rig.h"

#include <gtest/gtest.h>

#include <thread>

namespace kv::test {
namespace {

const std::string kNotepad = "C:\\Windows\\notepad.exe";

TEST(LauncherConditions, TheRefreshLeavesOutWhatConditionsExcludeAndAsksOffTheWindowsThread) {
    Launcher l({{"Kassa", kNotepad, -1, "", "", std::string("компьютер KASSA-*"_cp)},
                {"Buh", "", -1, "", "", std::string("группа Бухгалтерия"_cp)},
                {"Report", kNotepad, 1},
                {"Tools", ""},
                {"Sklad", kNotepad, 3, "", "", std::string("группа Склад"_cp)},
                {"All", kNotepad, -1, "", "", std::string("не удалённый сеанс и 64бит"_cp)},
                {"Broken", kNotepad, -1, "", "", std::string("группа ("_cp)}});
    l.disk.files[kNotepad] = "MZ";
    l.identity.computer = "KASSA-12";
    l.start();
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Kassa,Tools,All");
    ASSERT_FALSE(l.identity.askedOn.empty());
    for (const std::thread::id on : l.identity.askedOn)
        EXPECT_NE(on, std::this_thread::get_id());
    // Each question once per refresh, however many items ask it.
    l.identity.asked.clear();
    l.form.btnLoad.click();
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Kassa,Tools,All");
    EXPECT_EQ(l.identity.asked, (std::vector<std::string>{"computer", std::string("userInGroup Бухгалтерия"_cp),
                                                          std::string("userInGroup Склад"_cp), "remote", "is64"}));
}

TEST(LauncherConditions, AMenuWithoutConditionsNeverAsksWhoOrWhere) {
    Launcher l({{"Editor", kNotepad}, {"Tools", ""}, {"Mail", "D:\\Mail\\mail.exe", 1}});
    l.disk.files[kNotepad] = "MZ";
    l.start();
    l.form.btnLoad.click();
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Editor,Tools");
    EXPECT_TRUE(l.identity.asked.empty());
}

} // namespace
} // namespace kv::test
