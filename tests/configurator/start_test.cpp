// What the configurator shows once it has started: setup mode with the whole menu, and the two
// fields that the menu file's GLOBAL section fills.

#include "configurator_rig.h"
#include "core/cp1251.h"
#include "tests/common/named_cases.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// The rig's constructor already starts the window, so every expectation here describes the state
// before any click. The menu comparison is a single string from Shape, which makes a lost, added
// or misplaced node show up as one difference. The last check matters as much as the others: a
// start that succeeds opens no message box.
TEST(ConfiguratorStart, OpensInSetupModeWithTheWholeMenuAndEveryButton) {
    Configurator c;
    EXPECT_TRUE(c.form.SetupMode);
    EXPECT_TRUE(c.form.visible());
    EXPECT_EQ(c.form.caption(), Cp("КВИЛОН. Конфигуратор"_cp));
    EXPECT_EQ(c.form.btnGo.caption(), Cp("Тест"_cp));
    EXPECT_EQ(c.shownButtons(), kAllButtons);
    EXPECT_EQ(Shape(c.form.tv1.tree()), kWholeMenu);
    EXPECT_EQ(c.form.lblUser.caption(), Cp("Пользователь: ivanov"_cp));
    EXPECT_EQ(c.form.lblComp.caption(), Cp("Компьютер: PC-07"_cp));
    EXPECT_TRUE(c.host.boxes.empty());
}

// One set of GLOBAL keys and the texts that the two edit fields must then hold. An empty list of
// keys stands for a section that sets neither value.
struct GlobalsCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> globals;
    std::string interval;
    std::string ico;
};

// The interval is parsed and written back in decimal: 0x1F gives 31 and $20 gives 32, while text
// that is no number falls back to 10. The icon name is taken as it stands, so only an absent key
// gives kvilon.ico; a key with an empty value leaves the field empty.
const GlobalsCase kGlobalsCases[] = {
    {"BothKeys", {{"UpdateInterval", "25"}, {"Ico", "own.ico"}}, "25", "own.ico"},
    {"NeitherKeyGivesTheDefaults", {}, "10", "kvilon.ico"},
    {"HexadecimalIntervalIsShownInDecimal", {{"UpdateInterval", "0x1F"}}, "31", "kvilon.ico"},
    {"IntervalAfterADollarIsHexadecimal", {{"UpdateInterval", "$20"}}, "32", "kvilon.ico"},
    {"IntervalThatIsNoNumberGivesTheDefault", {{"UpdateInterval", "soon"}}, "10", "kvilon.ico"},
    {"EmptyIcoStaysEmpty", {{"Ico", ""}}, "10", ""},
    {"IcoKeepsItsQuotes", {{"Ico", "\"my icon.ico\""}}, "10", "\"my icon.ico\""},
};

class ConfiguratorGlobals : public ::testing::TestWithParam<GlobalsCase> {};

TEST_P(ConfiguratorGlobals, FillTheTwoFields) {
    const GlobalsCase& g = GetParam();
    Configurator c(MenuIniWith(kMenu, g.globals));
    EXPECT_EQ(c.form.edtUpdInter.text(), g.interval);
    EXPECT_EQ(c.form.edtIco.text(), g.ico);
}

INSTANTIATE_TEST_SUITE_P(Configurator, ConfiguratorGlobals, ::testing::ValuesIn(kGlobalsCases), CaseName());

// With no menu file the failure is told in the status line alone, without a message box. The
// interval field still holds its own component name, which shows that a failed load writes no
// default into it.
TEST(ConfiguratorStart, WithoutAMenuFileSaysSoInRedAndLeavesTheFieldsAsDesigned) {
    Configurator c(std::nullopt);
    EXPECT_EQ(c.form.stat1.text(), Cp("Файл:C:\\menu\\menu.ini Не доступен"_cp));
    EXPECT_EQ(c.form.stat1.color(), ui::Color::Fixed(255, 0, 0));
    EXPECT_TRUE(c.form.tv1.tree().empty());
    EXPECT_EQ(c.form.edtUpdInter.text(), "edtUpdInter");
    EXPECT_EQ(c.form.edtIco.text(), "");
    EXPECT_TRUE(c.host.boxes.empty());
}

TEST(ConfiguratorStart, ReadsTheMenuFileThatStartIniNames) {
    Configurator c(std::nullopt, "[main]\r\nMenuPath=C:\\menu\r\nMenuFileName=office.ini\r\n");
    // The file is added after the start, so it is the click below that reads it. Its path joins
    // MenuPath and MenuFileName from the start file with a backslash.
    c.disk.files["C:\\menu\\office.ini"] = MenuIniWith({{"Office", ""}}, {{"UpdateInterval", "30"}});
    c.form.btnLoad.click();
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Office");
    EXPECT_EQ(c.form.edtUpdInter.text(), "30");
}

// Windows answers for a device as for a file, and reading a serial port may never end.
TEST(ConfiguratorStart, TakesNoDeviceForTheMenuFile) {
    Configurator c(std::nullopt, "[main]\r\nMenuPath=C:\\menu\r\nMenuFileName=com1\r\n");
    // The fake disk does hold a readable menu under this name, so the load can fail only because
    // the name itself is refused.
    c.disk.files["C:\\menu\\com1"] = MenuIniWith({{"Port", ""}}, {});
    // Forgets what the start asked of the disk, so that the last check speaks of the click alone.
    c.disk.calls.clear();
    c.form.btnLoad.click();
    EXPECT_EQ(c.form.stat1.text(), Cp("Файл:C:\\menu\\com1 Не доступен"_cp));
    EXPECT_EQ(c.form.stat1.color(), ui::Color::Fixed(255, 0, 0));
    EXPECT_TRUE(c.form.tv1.tree().empty());
    EXPECT_FALSE(c.disk.touched("C:\\menu\\com1"));
}

TEST(ConfiguratorStart, DropsAnErrorOfTheFirstRefreshSilently) {
    // The second item names a parent that does not exist: the reading stops there.
    Configurator c(MenuIni({{"Tools", ""}, {"Stray", "", 7}, {"Mail", ""}}));
    EXPECT_TRUE(c.host.boxes.empty());
    EXPECT_TRUE(c.form.visible());
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Tools");

    // Later refreshes report the same error, as any handler's error is reported.
    c.form.btnLoad.click();
    // An assertion rather than an expectation, because the next lines index the first box.
    ASSERT_EQ(c.host.boxes.size(), 1u);
    EXPECT_EQ(c.host.boxes[0].text, "Invalid index.");
    EXPECT_TRUE(c.host.boxes[0].error);
}

} // namespace
} // namespace kv::test
