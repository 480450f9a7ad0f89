// The configurator's tree at the keyboard: in test mode it finds items as the launcher's does;
// in setup mode typing stays the tree control's own and Enter starts as a double-click does.

#include "configurator_rig.h"
#include "core/cp1251.h"
#include "key_sequence.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

std::string Started(const Configurator& c) {
    std::string files;
    for (const ScriptedShell::Call& call : c.shell.calls)
        files += call.file + ";";
    return files;
}

TEST(ConfiguratorKeyboard, TestModeFindsAsTheLauncherDoesAndEscNeverEndsTheProgram) {
    Configurator c;
    c.cancelDialogs();
    c.form.btnGo.click();
    ASSERT_EQ(Shape(c.form.tv1.tree()), kPrunedMenu);

    EXPECT_TRUE(Press(c.form.tv1, "EDI"));
    EXPECT_EQ(Seen(c.form.tv1), "Tools+[Editor*]");
    EXPECT_EQ(c.form.stat1.text(), Cp("Поиск: EDI"_cp));
    EXPECT_TRUE(Press(c.form.tv1, "<Esc><Esc>"));
    EXPECT_EQ(Seen(c.form.tv1), "Tools[Editor*],Games,Mail");
    EXPECT_TRUE(c.form.visible());
    EXPECT_FALSE(c.app.terminated());

    EXPECT_TRUE(Press(c.form.tv1, "ma<Enter>"));
    EXPECT_EQ(Started(c), "D:\\Mail\\mail.exe;");
    EXPECT_TRUE(c.form.visible());
    EXPECT_EQ(Seen(c.form.tv1), "Mail*");
}

TEST(ConfiguratorKeyboard, SetupModeLeavesTypingToTheTreeAndTheSwitchBackClearsTheFilter) {
    Configurator c;
    c.cancelDialogs();
    EXPECT_FALSE(Press(c.form.tv1, "edi"));
    EXPECT_EQ(Shape(c.form.tv1.tree()), kWholeMenu);

    c.form.btnGo.click();
    Press(c.form.tv1, "edi");
    c.form.btnGo.click();
    EXPECT_FALSE(PartsOf(c.form).filter.active());
    EXPECT_EQ(Shape(c.form.tv1.tree()), kWholeMenu);

    c.form.tv1.select(FindNode(c.form.tv1.tree(), "Editor"));
    EXPECT_TRUE(Press(c.form.tv1, "<Enter>"));
    EXPECT_EQ(Started(c), "C:\\Windows\\notepad.exe;");
}

} // namespace
} // namespace kv::test
