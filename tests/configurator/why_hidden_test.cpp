// "Почему скрыт?" in the popup menu: for the selected item, which test of this computer takes it
// out of the users' menu, in the status line, without changing the item.

#include "configurator_rig.h"
#include "core/cp1251.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// The third field is the position of the parent in this list, counted from 0, and -1 puts the item
// at the top level. Chess names 8, which is Games, and Writer names 10, which is Suite. An item
// put in above them shifts those numbers, so the parents below it must be renumbered.
const std::vector<Item> kItems = {
    {"Editor", "C:\\Windows\\notepad.exe"},
    {"Expanded", "%SystemRoot%\\notepad.exe"},
    {"Folder", "D:\\Mail"},
    {"Ghost", "C:\\Missing\\ghost.exe"},
    {"Unset", "%NOSUCH%\\app.exe"},
    {"Licence", "C:\\Windows\\notepad.exe", -1, "", "%APPS%\\licence.key"},
    {"Remote", "\\\\srv\\share\\app.exe"},
    {"RemoteCheck", "C:\\Windows\\notepad.exe", -1, "", "\\\\srv\\share"},
    {"Games", ""},
    {"Chess", "C:\\Games\\chess.exe", 8},
    {"Suite", "C:\\Missing\\suite.exe"},
    {"Writer", "C:\\Windows\\notepad.exe", 10},
    {"Old", "C:\\Missing\\old.exe"},
    {"Older", "C:\\Missing\\older.exe", 12},
    {"Tools", ""},
    {"Notepad", "C:\\Windows\\notepad.exe", 14},
};

// Chess, Writer, Older and Notepad have no row of their own. They matter through their parents:
// Games reports that all its items are hidden, while Suite, whose own command is missing, stays
// because of Writer.
struct Case {
    const char* caption;
    const char* answer; // UTF-8
} const kCases[] = {
    {"Editor", "Не скрыт: «C:\\Windows\\notepad.exe» есть на этом компьютере"},
    {"Expanded", "Не скрыт: «%SystemRoot%\\notepad.exe» (здесь «C:\\Windows\\notepad.exe») есть на этом компьютере"},
    {"Folder", "Не скрыт: «D:\\Mail» есть на этом компьютере"},
    {"Ghost", "Скрыт: команда «C:\\Missing\\ghost.exe» — нет ни такого файла, ни папки"},
    {"Unset", "Скрыт: команда «%NOSUCH%\\app.exe» (здесь «\\app.exe») — нет ни такого файла, ни папки"},
    {"Licence", "Скрыт: путь проверки «%APPS%\\licence.key» (здесь «D:\\Apps\\licence.key») — нет ни такого файла, ни "
                "папки"},
    {"Remote", "Скрыт: команда «\\\\srv\\share\\app.exe» — сервер не ответил"},
    {"RemoteCheck", "Скрыт: путь проверки «\\\\srv\\share» — сервер не ответил"},
    {"Games", "Группа не скрывается, но все её пункты скрыты"},
    {"Tools", "Группа не скрывается"},
    {"Suite", "Не скрыт: в нём остались видимые пункты"},
    {"Old", "Скрыт вместе со всеми вложенными: команда «C:\\Missing\\old.exe» — нет ни такого файла, ни папки"},
};

// The status line after "Почему скрыт?" on the item of that caption, in UTF-8.
std::string WhyHiddenOf(Configurator& c, const std::string& caption) {
    // The menu command works on the selected node, so the selection has to come first.
    c.form.tv1.select(FindNode(c.form.tv1.tree(), caption));
    c.form.pm1.choose("WhyHidden");
    return Cp1251ToUtf8(c.form.stat1.text());
}

// An unset variable expands to nothing, which is why the answer for Unset shows "\app.exe" as the
// path on this computer. The expanded form is given in brackets where it differs from the written
// one.
TEST(ConfiguratorWhyHidden, NamesTheTestThatTakesEachItemOutAndTheFormsOfItsPath) {
    Configurator c(MenuIni(kItems));
    c.environment = {{"SystemRoot", "C:\\Windows"}, {"APPS", "D:\\Apps"}};
    // Both items on this server must report that it did not answer, not that the file is missing:
    // Remote through its command, RemoteCheck through its check path.
    c.disk.downServers.insert("\\\\srv");
    for (const Case& test : kCases)
        EXPECT_EQ(WhyHiddenOf(c, test.caption), test.answer) << test.caption;
    EXPECT_TRUE(c.host.boxes.empty());
}

// The prune stores check paths expanded, which here would give "D:\Apps\licence.key". A question
// must not do that, or the next save could write this computer's path into the menu.
TEST(ConfiguratorWhyHidden, AskingLeavesTheItemAsItWas) {
    Configurator c(MenuIni(kItems));
    c.environment = {{"APPS", "D:\\Apps"}};
    MenuNode* licence = FindNode(c.form.tv1.tree(), "Licence");
    c.form.tv1.select(licence);
    c.form.pm1.choose("WhyHidden");
    EXPECT_EQ(licence->data().PathCheck, "%APPS%\\licence.key");
}

// Of the 16 items the explanations name 8 as hidden, and the other 8 are the ones left in the tree
// after the button. A change to one side alone breaks one of the two expectations.
TEST(ConfiguratorWhyHidden, TheAnswerMatchesWhatTestModeShows) {
    Configurator c(MenuIni(kItems));
    c.environment = {{"SystemRoot", "C:\\Windows"}, {"APPS", "D:\\Apps"}};
    c.disk.downServers.insert("\\\\srv");
    std::string hiddenBySetupMode;
    // The questions come before the click, because the click takes the hidden nodes out of the
    // tree. The prefix test passes over "Не скрыт" and "Группа не скрывается", which begin
    // otherwise.
    for (const MenuNode* node = c.form.tv1.tree().firstNode(); node; node = node->next())
        if (c.form.whyHidden.explain(*node).starts_with(Cp("Скрыт"_cp)))
            hiddenBySetupMode += node->caption() + " ";
    c.cancelDialogs();
    c.form.btnGo.click();
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Editor,Expanded,Folder,Games,Suite[Writer],Tools[Notepad]");
    EXPECT_EQ(hiddenBySetupMode, "Ghost Unset Licence Remote RemoteCheck Chess Old Older ");
}

// Report is the child of item 1, the group, so the group's condition hides it although its own
// command exists. Everyone has a negated condition that holds, and its answer then comes from the
// file test.
TEST(ConfiguratorWhyHidden, NamesTheConditionThatHidesAnItemOrItsGroup) {
    const std::string notepad = "C:\\Windows\\notepad.exe";
    Configurator c(MenuIni({{"Kassa", notepad, -1, "", "", std::string("компьютер KASSA-*"_cp)},
                            {std::string("Бухгалтерия"_cp), "", -1, "", "", std::string("группа Бухгалтерия"_cp)},
                            {"Report", notepad, 1},
                            {"Everyone", notepad, -1, "", "", std::string("не группа Практиканты"_cp)},
                            {"Broken", notepad, -1, "", "", std::string("группа ("_cp)}}));
    // The position in the answer for Broken counts from 1 in Windows-1251, one byte a letter: six
    // letters and a space put the bracket at 8. In UTF-8 the same bracket would be byte 14.
    const Case cases[] = {
        {"Kassa", "Скрыт: условие «компьютер KASSA-*» — имя компьютера «PC-01»"},
        {"Report", "Скрыт вместе с группой «Бухгалтерия»: условие «группа Бухгалтерия» — пользователь не в группе"},
        {"Everyone", "Не скрыт: «C:\\Windows\\notepad.exe» есть на этом компьютере"},
        {"Broken", "Скрыт: условие «группа (» — не читается: позиция 8: нет значения после «группа»"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(WhyHiddenOf(c, test.caption), test.answer) << test.caption;
    // Asked about itself, the group gives its own condition without the words about being hidden
    // together with a group.
    EXPECT_EQ(WhyHiddenOf(c, std::string("Бухгалтерия"_cp)),
              "Скрыт: условие «группа Бухгалтерия» — пользователь не в группе");
    c.cancelDialogs();
    c.form.btnGo.click();
    // The group is gone with Report. A group that loses its items to file tests stays, as Games
    // does above, but one whose own condition fails does not.
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Everyone");
}

// With a null selection there is no item to explain, so the command must leave the earlier status
// text alone.
TEST(ConfiguratorWhyHidden, WithNothingSelectedTheStatusLineStays) {
    Configurator c;
    c.form.tv1.select(nullptr);
    c.form.stat1.setText("before");
    c.form.pm1.choose("WhyHidden");
    EXPECT_EQ(c.form.stat1.text(), "before");
}

} // namespace
} // namespace kv::test
