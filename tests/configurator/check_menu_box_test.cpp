// "Проверить меню" in the popup menu: the check of the menu file that start.ini names, in a box.

#include "configurator_rig.h"
#include "core/cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::test {
namespace {

std::string BoxText(const Configurator& c) {
    // A test without a box compares an empty string, because back() on an empty vector would be
    // undefined. The boxes hold CP1251, the expected texts are UTF-8.
    return c.host.boxes.empty() ? std::string() : Cp1251ToUtf8(c.host.boxes.back().text);
}

TEST(ConfiguratorCheckMenu, ShowsTheFindingsOfTheMenuFileAndTheirSummaryInABox) {
    // Editor is item 1 and names 1 as its parent, so it points to itself.
    Configurator c(MenuIni({{"Tools", ""}, {"Editor", "%NOSUCH%\\notepad.exe", 1}}));
    c.form.pm1.choose("CheckMenu");
    EXPECT_EQ(BoxText(c), "ошибка [1] parentIndex: указывает на сам пункт: чтение меню остановится здесь\r\n"
                          "предупреждение [1] command: переменная %NOSUCH% не задана на этом компьютере\r\n"
                          "предупреждение: нет файла иконки «C:\\menu\\ico\\стандарт.ico»\r\n"
                          "предупреждение [GLOBAL] Ico: нет файла иконки «C:\\menu\\kvilon.ico»\r\n"
                          "ошибок: 1, предупреждений: 3");
}

TEST(ConfiguratorCheckMenu, AReportTooLongForTheScreenShowsItsFirstLinesAndTheSummary) {
    // Each of the 40 items gives one warning for its unset variable, and two missing icon files
    // bring the total to 42.
    std::vector<Item> items;
    for (int i = 0; i < 40; ++i)
        items.push_back({"Item" + std::to_string(i), "%NOSUCH%\\x.exe"});
    Configurator c(MenuIni(items));
    c.form.pm1.choose("CheckMenu");
    const std::string text = BoxText(c);
    EXPECT_TRUE(text.starts_with("предупреждение [0] command: переменная %NOSUCH% не задана на этом компьютере\r\n"));
    // 30 findings are shown, so 42 - 30 = 12 are left for the "и ещё" line.
    EXPECT_TRUE(text.ends_with("\r\nи ещё 12\r\nошибок: 0, предупреждений: 42")) << text;
    // 30 findings and the "и ещё" line end in a line break; the summary does not, which makes 31.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 31);
}

} // namespace
} // namespace kv::test
