// The check of a menu file's text: small files, the lines the check prints for each, and the
// exit code of the command line.

#include "core/cp1251.h"
#include "core/menu_check.h"
#include "tests/common/named_cases.h"
#include "tests/common/utf16_file.h"

#include <gtest/gtest.h>

#include <map>

namespace kv {
namespace {

// An item section as the saver writes it; keys beyond the five are added as given.
std::string Item(int number, int parent, std::string_view more = "") {
    // The text in more comes after parentIndex and so still belongs to this section, unless it
    // opens a section of its own, as some cases do to append a duplicate.
    return "[" + std::to_string(number) + "]\r\nname=Item" + std::to_string(number) +
           "\r\ncommand=C:\\x.exe\r\nparametr=\r\npathCheck=\r\nparentIndex=" + std::to_string(parent) + "\r\n" +
           std::string(more);
}

// The count is text, not a number, so that cases can pass "три", "-1" or "0x1".
std::string Global(std::string_view count) {
    return "[GLOBAL]\r\nCount=" + std::string(count) + "\r\nUpdateInterval=10\r\nIco=kvilon.ico\r\n";
}

// A Tools group holding an editor, then a root item: as the configurator saves it.
const std::string kGoodMenu = "[0]\r\nname=Tools\r\ncommand=\r\nparametr=\r\npathCheck=\r\nparentIndex=-1\r\n" +
                              Item(1, 0, "") + Item(2, -1, "") + Global("3");

// One file with the complete report expected for it. An empty list of lines means that the check
// must find nothing.
struct Case {
    const char* name;
    std::string file;               // as it lies on disk; Windows-1251 unless a case says otherwise
    std::vector<std::string> lines; // UTF-8, for reading
    // 0 without findings, 1 with warnings only, 2 as soon as one of them is an error.
    int exitCode;
};

// Built from kGoodMenu, Item and Global when the program starts, so kGoodMenu must stay above:
// within one source file such objects are initialized in order. In the messages the range of
// parentIndex follows from Count: with Count=2 it is -1 to 1, where -1 is a root. A missing or
// unreadable parentIndex takes over that of the item before, starting from 0 at the first item,
// which then points to itself and is an error. Later the same fallback is only a warning.
const Case kCases[] = {
    {"GoodMenu", kGoodMenu, {}, 0},
    {"EmptyFile", "", {}, 0},
    {"ParentIndexMissingInTheFirstSection",
     "[0]\r\nname=A\r\ncommand=C:\\a.exe\r\n" + Global("1"),
     {"ошибка [0] parentIndex: нет ключа, берётся 0 от предыдущего пункта; указывает на сам пункт: чтение меню "
      "остановится здесь"},
     2},
    {"ParentIndexMissingLaterTakesThePreviousOne",
     Item(0, -1) + Item(1, 0) + "[2]\r\nname=B\r\n" + Global("3"),
     {"предупреждение [2] parentIndex: нет ключа, берётся 0 от предыдущего пункта: пункт войдёт в [0]"},
     1},
    {"ParentIndexNotANumber",
     Item(0, -1) + "[1]\r\nname=B\r\nparentIndex=первый\r\n" + Global("2"),
     {"предупреждение [1] parentIndex: «первый» — не число, берётся -1 от предыдущего пункта: пункт станет корнем"},
     1},
    {"ParentIndexBelowMinusOne",
     Item(0, -1) + Item(1, -2) + Global("2"),
     {"ошибка [1] parentIndex: вне меню (от -1 до 1): чтение меню остановится здесь"},
     2},
    {"ParentIndexBeyondCount",
     Item(0, -1) + Item(1, 7) + Global("2"),
     {"ошибка [1] parentIndex: вне меню (от -1 до 1): чтение меню остановится здесь"},
     2},
    {"ParentIndexOnItself",
     Item(0, -1) + Item(1, 1) + Global("2"),
     {"ошибка [1] parentIndex: указывает на сам пункт: чтение меню остановится здесь"},
     2},
    {"ParentIndexForward",
     Item(0, -1) + Item(1, 2) + Item(2, -1) + Global("3"),
     {"ошибка [1] parentIndex: указывает вперёд, на пункт, которого ещё нет: чтение меню остановится здесь"},
     2},
    {"ParentOffThePathShiftsTheNumbers",
     Item(0, -1) + Item(1, 0) + Item(2, -1) + Item(3, 1) + Global("4"),
     {"предупреждение [3] parentIndex: [1] — не предок предыдущего пункта: пункт встанет внутрь дерева, и номера "
      "следующих пунктов сдвинутся"},
     1},
    {"NoShiftIsReportedAfterTheReadingStops",
     Item(0, 0) + Item(1, 0) + Global("2"),
     {"ошибка [0] parentIndex: указывает на сам пункт: чтение меню остановится здесь"},
     2},
    {"SectionsMissingInsideCount",
     Item(0, -1) + Item(3, -1) + Global("6"),
     {"предупреждение [1..2]: нет секций: пункты будут пустыми",
      "предупреждение [4..5]: нет секций: пункты будут пустыми"},
     1},
    {"FirstSectionMissing",
     Item(1, -1) + Global("2"),
     {"ошибка [0] parentIndex: нет секции [0]: чтение меню остановится на первом пункте"},
     2},
    {"SectionsBeyondCount",
     Item(0, -1) + Item(1, -1) + Item(2, -1) + Item(5, -1) + Global("1"),
     {"предупреждение [1..2]: за пределами Count (1): меню не читает",
      "предупреждение [5]: за пределами Count (1): меню не читает"},
     1},
    {"DuplicateSectionInAnyCase",
     Item(0, -1) + Global("1") + "[global]\r\nCount=1\r\n",
     {"предупреждение [global]: секция повторяется: меню читает только последнюю"},
     1},
    {"SectionNumberWithLeadingZero",
     Item(0, -1) + "[01]\r\nname=B\r\n" + Global("1"),
     {"предупреждение [01]: меню ищет номер без знака и нулей впереди: секция не читается"},
     1},
    {"UnknownKeysWithTheirLikelyMeaning",
     Item(0, -1, "comand=C:\\a.exe\r\ncolour=red\r\n") + Global("1") + "Cuont=1\r\n",
     {"предупреждение [0] comand: ключ не из файла меню, меню его не читает: может быть, «command»?",
      "предупреждение [0] colour: ключ не из файла меню, меню его не читает",
      "предупреждение [GLOBAL] Cuont: ключ не из файла меню, меню его не читает: может быть, «Count»?"},
     1},
    {"KeysOfSectionsTheMenuIgnoresAreNotChecked", Item(0, -1) + Global("1") + "[notes]\r\nauthor=me\r\n", {}, 0},
    {"CountMissing",
     Item(0, -1),
     {"ошибка [GLOBAL] Count: нет ключа: меню будет пустым; пункты проверены как при Count=1"},
     2},
    {"CountNotANumber",
     Item(0, -1) + Global("три"),
     {"ошибка [GLOBAL] Count: «три» — не число: меню будет пустым; пункты проверены как при Count=1"},
     2},
    {"CountNegative",
     Item(0, -1) + Global("-1"),
     {"ошибка [GLOBAL] Count: меньше нуля: меню будет пустым; пункты проверены как при Count=1"},
     2},
    {"CountNotANumberWithoutItems", Global("три"), {"ошибка [GLOBAL] Count: «три» — не число: меню будет пустым"}, 2},
    // The faults of the items show in the same run as the missing Count, numbered as if Count
    // were the number of item sections.
    {"CountMissingHidesNoFaultOfTheItems",
     Item(0, -1, "comand=C:\\a.exe\r\n") + Item(1, 5) + Item(3, -1) + "[3]\r\nname=again\r\n",
     {"ошибка [GLOBAL] Count: нет ключа: меню будет пустым; пункты проверены как при Count=3",
      "предупреждение [3]: секция повторяется: меню читает только последнюю",
      "ошибка [1] parentIndex: вне меню (от -1 до 2): чтение меню остановится здесь",
      "предупреждение [2]: нет секции: пункт будет пустым",
      "предупреждение [3]: за пределами Count (3): меню не читает",
      "предупреждение [0] comand: ключ не из файла меню, меню его не читает: может быть, «command»?"},
     2},
    {"CountZeroIsTakenAsItStands",
     Item(0, -1, "comand=C:\\a.exe\r\n") + Global("0"),
     {"предупреждение [0]: за пределами Count (0): меню не читает"},
     1},
    // What the file holds goes into the report with its control characters visible, so that none
    // of them acts on the console.
    {"ControlCharactersOfTheFileAreShownVisibly",
     Item(0, -1, "col\x1B[2Jour=red\r\n") + "[GLOBAL]\r\nCount=1\r\nUpdateInterval=10\b\b\xC2\x98 мин\r\n" +
         "[notes\tx]\r\n[notes\tx]\r\n",
     {"предупреждение [GLOBAL] UpdateInterval: «10\\x08\\x08\\x98 мин» — не число: конфигуратор покажет 10",
      "предупреждение [notes\\x09x]: секция повторяется: меню читает только последнюю",
      "предупреждение [0] col\\x1B[2Jour: ключ не из файла меню, меню его не читает"},
     1},
    {"CountInHexadecimalIsANumber", Item(0, -1) + Global("0x1"), {}, 0},
    {"UpdateIntervalNotANumber",
     Item(0, -1) + "[GLOBAL]\r\nCount=1\r\nUpdateInterval=10 мин\r\n",
     {"предупреждение [GLOBAL] UpdateInterval: «10 мин» — не число: конфигуратор покажет 10"},
     1},
    {"VariablesNotDefinedHere",
     "[0]\r\nname=A\r\ncommand=%NOSUCH%\\a.exe\r\nparametr=%SystemRoot% %NOSUCH% %NOSUCH%\r\npathCheck=%OTHER%\r\n"
     "parentIndex=-1\r\n" +
         Global("1"),
     {"предупреждение [0] command: переменная %NOSUCH% не задана на этом компьютере",
      "предупреждение [0] parametr: переменная %NOSUCH% не задана на этом компьютере",
      "предупреждение [0] pathCheck: переменная %OTHER% не задана на этом компьютере"},
     1},
    {"Utf8File",
     "utf8:" + Item(0, -1) + "[1]\r\nname=Почта\r\nparentIndex=-1\r\n" + Global("2"),
     {"предупреждение: файл в UTF-8, а не в Windows-1251: сохранение запишет его в Windows-1251"},
     1},
    {"Utf8FileWithMarkAndACharacterWindows1251CannotHold",
     "mark:" + Item(0, -1) + "[1]\r\nname=Почта 中\r\nparentIndex=-1\r\n" + Global("2"),
     {"предупреждение: файл в UTF-8 с меткой порядка байтов, а не в Windows-1251: сохранение запишет его в "
      "Windows-1251",
      "предупреждение [1] name: символ, которого нет в Windows-1251: сохранение запишет вместо него «?»"},
     1},
    {"Utf8FileWithoutMarkAndACharacterWindows1251CannotHold",
     "utf8:" + Item(0, -1) + "[1]\r\nname=Почта 中\r\nparentIndex=-1\r\n" + Global("2"),
     {"предупреждение: файл похож на UTF-8, но в нём есть символы, которых нет в Windows-1251: меню читает его как "
      "Windows-1251"},
     1},
    // Its bytes are valid UTF-8 as well, for U+0178.
    {"Windows1251WordThatIsUtf8Too", Item(0, -1) + "[1]\r\nname=Её\r\nparentIndex=-1\r\n" + Global("2"), {}, 0},
    {"Utf16LittleEndianFile",
     "utf16le:" + Item(0, -1) + "[1]\r\nname=Почта 中\r\nparentIndex=-1\r\n" + Global("2"),
     {"предупреждение: файл в UTF-16 LE, а не в Windows-1251: сохранение запишет его в Windows-1251",
      "предупреждение [1] name: символ, которого нет в Windows-1251: сохранение запишет вместо него «?»"},
     1},
    // "condition" is a key of the menu; the legacy list has no line for it, said once for the menu.
    {"ConditionsThatRead",
     Item(0, -1, "condition=группа Бухгалтерия\r\n") + Item(1, -1, "condition=64бит и не удалённый сеанс\r\n") +
         Global("2"),
     {"предупреждение: «Сохр. (стар)» запишет пункты без условий: старый список их не хранит"},
     1},
    {"ConditionThatCannotBeRead",
     Item(0, -1, "condition=(группа А или группа Б\r\n") + Item(1, -1, "condition=принтер HP\r\n") + Global("2"),
     {"ошибка [0] condition: условие не читается (Позиция 1: нет закрывающей скобки): пункт не увидит никто",
      "ошибка [1] condition: условие не читается (Позиция 1: неизвестное условие «принтер»): пункт не увидит никто",
      "предупреждение: «Сохр. (стар)» запишет пункты без условий: старый список их не хранит"},
     2},
    {"BlankConditionIsNone", Item(0, -1, "condition=  \r\n") + Global("1"), {}, 0},
    {"Utf16BigEndianFile",
     "utf16be:" + Item(0, -1) + "[1]\r\nname=Почта\r\nparentIndex=-1\r\n" + Global("2"),
     {"предупреждение: файл в UTF-16 BE, а не в Windows-1251: сохранение запишет его в Windows-1251"},
     1},
};

// The file's bytes: the case's text in Windows-1251, or in UTF-8 after "utf8:" and after "mark:"
// with the byte-order mark, or in UTF-16 after "utf16le:" and "utf16be:".
std::string BytesOf(std::string_view file) {
    // The prefix is a mark for the test and is cut off: five characters here and for "mark:",
    // eight for the two UTF-16 ones. The case texts are UTF-8 in this source, so these bytes pass
    // through unconverted.
    if (file.starts_with("utf8:"))
        return std::string(file.substr(5));
    // EF BB BF is the byte-order mark in UTF-8. With it the file is known to be UTF-8 even if it
    // holds a character that Windows-1251 lacks; without it such a file is read as Windows-1251,
    // as two of the cases show.
    if (file.starts_with("mark:"))
        return "\xEF\xBB\xBF" + std::string(file.substr(5));
    if (file.starts_with("utf16le:"))
        return test::Utf16File(file.substr(8), test::ByteOrder::LittleEndian);
    if (file.starts_with("utf16be:"))
        return test::Utf16File(file.substr(8), test::ByteOrder::BigEndian);
    // Converting here gives the bytes a Windows-1251 file would have on disk. For example \xC2\x98
    // in a case is one character in UTF-8 and becomes the single byte 98, which the report shows
    // as \x98. The name Её becomes C5 B8, a valid UTF-8 pair as well, yet must not be taken for
    // UTF-8.
    return Utf8ToCp1251(file);
}

// Stands in for the environment of the computer, so the results do not depend on where the tests
// run. An empty string means that the variable is not defined: %SystemRoot% draws no warning,
// while %NOSUCH% does. The name is matched exactly here, with its case.
std::string Lookup(const std::string& name) {
    static const std::map<std::string, std::string> kEnvironment = {{"SystemRoot", "C:\\Windows"}};
    const auto it = kEnvironment.find(name);
    return it == kEnvironment.end() ? std::string() : it->second;
}

class MenuCheckCases : public ::testing::TestWithParam<Case> {};

TEST_P(MenuCheckCases, PrintsItsFindingsAndExitCode) {
    const Case& c = GetParam();
    // The lookup is passed in as a function, which is how the check learns about variables without
    // asking the system itself.
    const Findings findings = CheckMenuText(BytesOf(c.file), Lookup);
    std::vector<std::string> lines;
    for (const Finding& finding : findings)
        lines.push_back(Cp1251ToUtf8(FindingLine(finding)));
    // Compares whole lists, so an additional, missing or reordered line fails the case. Findings
    // about the encoding come first, followed by those on the sections and their keys as the table
    // has them.
    EXPECT_EQ(lines, c.lines);
    // Checked after the lines with EXPECT, so that a case with a wrong line still shows whether
    // its exit code is wrong too.
    EXPECT_EQ(ExitCodeOf(findings), c.exitCode);
}

// GoogleTest accepts only letters, digits and underscores in the name of a test and no two alike,
// so names in kCases keep to that form.
INSTANTIATE_TEST_SUITE_P(Files, MenuCheckCases, ::testing::ValuesIn(kCases), test::CaseName());

// The other cases compare printed lines; this one looks at the fields behind them. Item 0 names
// itself as its parent, which gives exactly one error.
TEST(MenuCheck, FindingsNameTheirSectionAndKeyAsData) {
    const Findings findings = CheckMenuText(Item(0, 0) + Global("1"), Lookup);
    // The checks below read findings[0], so an empty result must end the test here.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    // The section is held without the brackets that the printed line puts around it.
    EXPECT_EQ(findings[0].section, "0");
    EXPECT_EQ(findings[0].key, "parentIndex");
}

// The summary counts findings by severity and has a sentence of its own for an empty list.
TEST(MenuCheck, TheSummarySaysWhatWasFound) {
    EXPECT_EQ(Cp1251ToUtf8(SummaryLine({})), "замечаний нет");
    // Section and key are empty for findings about the file as a whole. The one error and two
    // warnings differ in number, so a summary that swapped the two counts would fail.
    const Findings some = {
        {Severity::Error, "0", "parentIndex", "x"}, {Severity::Warning, "", "", "y"}, {Severity::Warning, "", "", "z"}};
    EXPECT_EQ(Cp1251ToUtf8(SummaryLine(some)), "ошибок: 1, предупреждений: 2");
}

} // namespace
} // namespace kv
