// kvilon_config /check: which file it checks, what it prints of the file, its paths and its icon
// files, and its exit code.

#include "configurator/check_command.h"
#include "core/cp1251.h"
#include "sys/ico_format.h"
#include "window_rig.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Runs the /check command over the fake disk, registry and identity of a ProgramRig and compares
// the printed lines and the exit code as one value. CheckRig starts from an installation without
// findings; a test damages or adds something, then run() collects the output as UTF-8. The exit
// codes expected here are 0 without findings, 1 with warnings alone and 2 as soon as there is an
// error.
const std::string kOtherMenu = "C:\\other\\menu.ini";
const std::string kStandardIcon = kIconFolder + std::string("стандарт.ico"_cp);
const std::string kApplicationIcon = "C:\\menu\\kvilon.ico";
// One default picture is enough for the check to accept the file as an icon; tests write other
// bytes in its place to have it refused.
const std::string kIcon = sys::EncodeIcoFile({sys::IconPicture()});

const std::vector<Item> kGoodMenu = {{"Tools", ""}, {"Editor", "C:\\Windows\\notepad.exe", 0}};

// What a check of the settings' menu prints first when no policy is set.
std::vector<std::string> AfterSettings(std::vector<std::string> lines) {
    // The settings come before every finding. A run that is given a menu file, or that stops
    // before the settings are read, prints none of these three lines, so its expectation is
    // written without this helper.
    lines.insert(lines.begin(),
                 {"MenuPath=C:\\menu (start.ini)", "Hotkey= (по умолчанию)", "LocalCopy=1 (по умолчанию)"});
    return lines;
}

struct CheckRun {
    std::vector<std::string> lines; // UTF-8
    int exitCode;
    // Makes one EXPECT_EQ cover the lines, their order and the exit code.
    bool operator==(const CheckRun&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckRun; a failure then shows the report line by line.
void PrintTo(const CheckRun& run, std::ostream* os) {
    *os << "exit " << run.exitCode;
    for (const std::string& line : run.lines)
        *os << "\n  " << line;
}

// A configurator's folder C:\kvilon with start.ini naming C:\menu, whose menu file and icons are
// all as they should be until a test changes them.
struct CheckRig : ProgramRig {
    CheckRig() {
        disk.files["C:\\kvilon\\start.ini"] = "[main]\r\nMenuPath=C:\\menu\r\n";
        writeMenu(kGoodMenu);
        // Both icons are needed for a report without findings: the standard one and the
        // application's each bring a warning when missing.
        disk.files[kStandardIcon] = kIcon;
        disk.files[kApplicationIcon] = kIcon;
    }

    // Can be called several times on one rig: each call collects into a new result, while the
    // disk, the registry and the record of questions asked carry over. The policies are taken from
    // the registry at each call, so a test sets them before it runs the check.
    CheckRun run(std::vector<std::string> arguments) {
        CheckRun result;
        const EnvLookup variables = lookup();
        result.exitCode =
            RunCheckCommand(arguments, {files, "C:\\kvilon\\kvilon_config.exe", variables,
                                        [&](const std::string& line) { result.lines.push_back(Cp1251ToUtf8(line)); },
                                        sys::PoliciesIn(registry),
                                        [&](const std::string& group) { return identity.groupKnown(group); }});
        return result;
    }
};

TEST(CheckCommand, IsAskedForByItsSwitchInAnyCase) {
    EXPECT_TRUE(IsCheckCommand({"/check"}));
    EXPECT_TRUE(IsCheckCommand({"/CHECK", "menu.ini"}));
    EXPECT_FALSE(IsCheckCommand({}));
    // The switch counts only as the first argument; after a file name it does not ask for a check.
    EXPECT_FALSE(IsCheckCommand({"menu.ini", "/check"}));
    EXPECT_FALSE(IsCheckCommand({"check"}));
}

TEST(CheckCommand, ChecksTheMenuFileOfStartIniOrTheFileItIsGiven) {
    CheckRig rig;
    // The item has index 0 and parentIndex 0, so it is its own parent, which is an error and not a
    // warning.
    rig.disk.files[kOtherMenu] = MenuIni({{"Only", "C:\\x.exe", 0}});
    EXPECT_EQ(rig.run({"/check"}), (CheckRun{AfterSettings({"замечаний нет"}), 0}));
    // Icons are looked for beside the file being checked: C:\other has neither ico\стандарт.ico
    // nor kvilon.ico, and the good ones in C:\menu do not help. One error and two warnings give
    // exit code 2.
    EXPECT_EQ(rig.run({"/check", kOtherMenu}),
              (CheckRun{{"ошибка [0] parentIndex: указывает на сам пункт: чтение меню остановится здесь",
                         "предупреждение: нет файла иконки «C:\\other\\ico\\стандарт.ico»",
                         "предупреждение [GLOBAL] Ico: нет файла иконки «C:\\other\\kvilon.ico»",
                         "ошибок: 1, предупреждений: 2"},
                        2}));
}

TEST(CheckCommand, WhatItPrintsOfFilesItCannotRead) {
    struct Case {
        const char* name;
        std::function<void(CheckRig&)> arrange;
        std::vector<std::string> arguments;
        std::string first; // UTF-8
        // Whether the three settings lines come before `first`: not without start.ini, nor when
        // the arguments are refused.
        bool settingsRead;
    } const cases[] = {
        {"no settings file",
         [](CheckRig& r) { r.disk.files.erase("C:\\kvilon\\start.ini"); },
         {"/check"},
         "ошибка: нет файла настроек «C:\\kvilon\\start.ini»",
         false},
        {"no menu file",
         [](CheckRig& r) { r.disk.files.erase(kMenuFile); },
         {"/check"},
         "ошибка: нет файла «C:\\menu\\menu.ini»",
         true},
        {"an unreadable menu file",
         [](CheckRig& r) { r.disk.unreadable.insert(kMenuFile); },
         {"/check"},
         "ошибка: файл «C:\\menu\\menu.ini» не читается: Cannot open file \"C:\\menu\\menu.ini\". Access is denied.",
         true},
        {"two files",
         [](CheckRig&) {},
         {"/check", "a.ini", "b.ini"},
         "ошибка: после /check — не больше одного файла",
         false},
    };
    for (const Case& c : cases) {
        // A new rig for each case, since `arrange` removes files or makes them unreadable.
        CheckRig rig;
        c.arrange(rig);
        // Each of these failures ends the check with itself as the only finding, hence the same
        // summary and exit code 2 for all four.
        const std::vector<std::string> report = {c.first, "ошибок: 1, предупреждений: 0"};
        EXPECT_EQ(rig.run(c.arguments), (CheckRun{c.settingsRead ? AfterSettings(report) : report, 2})) << c.name;
    }
}

TEST(CheckCommand, ReportsIconFilesThatTheIconSetCannotUse) {
    CheckRig rig;
    // Broken stands at 1 and again at 6, but its file is reported only at 1. Plain has no icon
    // file of its own and gets no warning, because such a file is optional. The names at 3 and 4
    // hold ? and :, which a Windows file name cannot contain.
    rig.writeMenu({{"Tools", ""},
                   {"Broken", "", 0},
                   {"Locked", "", 0},
                   {"What?", "", 0},
                   {"C:Stream", "", 0},
                   {"Plain", "", 0},
                   {"Broken", "", 0}});
    rig.disk.files.erase(kStandardIcon);
    rig.disk.files[kApplicationIcon] = "not an icon";
    rig.disk.files[kIconFolder + "Broken.ico"] = "MZ";
    rig.disk.files[kIconFolder + "Locked.ico"] = kIcon;
    // The file holds a good icon but cannot be opened, so the warning must give the reason for
    // that and not call it no icon.
    rig.disk.unreadable.insert(kIconFolder + "Locked.ico");
    rig.disk.files[kIconFolder + "Tools.ico"] = kIcon;
    // The two shared icons come first, then the items by index: 2 + 4 = 6 warnings, and without an
    // error the exit code is 1.
    EXPECT_EQ(
        rig.run({"/check"}),
        (CheckRun{AfterSettings(
                      {"предупреждение: нет файла иконки «C:\\menu\\ico\\стандарт.ico»",
                       "предупреждение [GLOBAL] Ico: файл «C:\\menu\\kvilon.ico» — не иконка",
                       "предупреждение [1] name: файл «C:\\menu\\ico\\Broken.ico» — не иконка",
                       "предупреждение [2] name: файл иконки «C:\\menu\\ico\\Locked.ico» не читается: Cannot open file "
                       "\"C:\\menu\\ico\\Locked.ico\". Access is denied.",
                       "предупреждение [3] name: имя не годится для файла иконки: своей иконки не будет",
                       "предупреждение [4] name: имя не годится для файла иконки: своей иконки не будет",
                       "ошибок: 0, предупреждений: 6"}),
                  1}));
}

TEST(CheckCommand, AsksEachServerOnceAndReportsEveryPathOnOneThatDoesNotAnswer) {
    CheckRig rig;
    // The server of the second command shows only after expansion: %SHARE%\two.exe becomes
    // \\srv\apps\two.exe, and the warning prints the expanded path.
    rig.environment["SHARE"] = "\\\\srv\\apps";
    rig.writeMenu({{"One", "\\\\srv\\apps\\one.exe"},
                   {"Two", "%SHARE%\\two.exe", -1, "", "\\\\SRV\\apps\\two.key"},
                   {"Alive", "\\\\live\\apps\\a.exe"},
                   {"Also", "\\\\live\\apps\\b.exe"}});
    // Both spellings are marked as down, so the outcome does not depend on which of them the check
    // happens to ask about.
    rig.disk.downServers.insert("\\\\srv");
    rig.disk.downServers.insert("\\\\SRV");
    EXPECT_EQ(rig.run({"/check"}),
              (CheckRun{AfterSettings({"предупреждение [0] command: сервер не ответил: «\\\\srv\\apps\\one.exe»",
                                       "предупреждение [1] command: сервер не ответил: «\\\\srv\\apps\\two.exe»",
                                       "предупреждение [1] pathCheck: сервер не ответил: «\\\\SRV\\apps\\two.key»",
                                       "ошибок: 0, предупреждений: 3"}),
                        1}));
    // Three paths name this server in two spellings, yet the sum is 1: servers are compared
    // without regard to case and a missing answer is remembered.
    EXPECT_EQ(rig.disk.callsOn("file", "\\\\srv") + rig.disk.callsOn("file", "\\\\SRV"), 1);
    // An answer is remembered as well: two paths, one question.
    EXPECT_EQ(rig.disk.callsOn("file", "\\\\live"), 1);
}

// A menu whose "Count" was lost, with a server that does not answer and an escape sequence in a
// caption: one run reports all of it, and the escape shows as text instead of clearing the console.
TEST(CheckCommand, ReportsTheItemsOfAMenuWithoutCountAndShowsItsControlCharacters) {
    CheckRig rig;
    // Written by hand to leave out the [GLOBAL] section with its Count. The single section [0] is
    // why the report speaks of Count=1, and `colour` is there as a key that the menu does not
    // read.
    rig.disk.files[kMenuFile] = "[0]\r\nname=Mail\r\ncommand=\\\\srv\\mail\x1B[2J.exe\r\nparametr=\r\npathCheck=\r\n"
                                "parentIndex=-1\r\ncolour=red\r\n";
    rig.disk.downServers.insert("\\\\srv");
    EXPECT_EQ(rig.run({"/check", kMenuFile}),
              (CheckRun{{"ошибка [GLOBAL] Count: нет ключа: меню будет пустым; пункты проверены как при Count=1",
                         "предупреждение [0] colour: ключ не из файла меню, меню его не читает",
                         "предупреждение [0] command: сервер не ответил: «\\\\srv\\mail\\x1B[2J.exe»",
                         "ошибок: 1, предупреждений: 2"},
                        2}));
}

// Each group named in the conditions is asked once, whoever names it and however it is written;
// the names the system does not know are warned of at the first item that names them, those no
// one answered for are not; an item whose condition cannot be read asks nothing.
TEST(CheckCommand, AsksEachGroupOfTheConditionsOnceAndWarnsOfThoseTheSystemDoesNotKnow) {
    CheckRig rig;
    // The three sets give three outcomes: Бухгалтерия and Кассы are known, Склад gets no answer
    // and so no warning, and Бугалтерия, which is in none of them, is unknown to the system. The
    // names are stored folded, so a condition may write them in any case.
    rig.identity.userGroups = {FoldedText("Бухгалтерия"_cp)};
    rig.identity.otherGroups = {FoldedText("Кассы"_cp)};
    rig.identity.unknownGroups = {FoldedText("Склад"_cp)};
    rig.writeMenu(
        {{"One", "C:\\Windows\\notepad.exe", -1, "", "", Utf8ToCp1251("группа Бухгалтерия или группа Бугалтерия")},
         {"Two", "C:\\Windows\\notepad.exe", -1, "", "",
          Utf8ToCp1251("группа компьютера Кассы и не группа БУГАЛТЕРИЯ и группа Склад")},
         {"Three", "C:\\Windows\\notepad.exe", -1, "", "", Utf8ToCp1251("группа Никто или (")}});
    // The position counts from 1: "группа Никто или (" has 18 characters, so the missing condition
    // is expected at 19. That error hides the item from everyone, and its group Никто is not among
    // the questions below.
    EXPECT_EQ(
        rig.run({"/check", kMenuFile}),
        (CheckRun{{"ошибка [2] condition: условие не читается (Позиция 19: ожидается условие): пункт не увидит никто",
                   "предупреждение: «Сохр. (стар)» запишет пункты без условий: старый список их не хранит",
                   "предупреждение [0] condition: системе не известна группа «Бугалтерия»: её часть условия не "
                   "выполнится",
                   "ошибок: 1, предупреждений: 2"},
                  2}));
    // The record may hold other questions to the identity service, so only those about known
    // groups are kept.
    std::vector<std::string> groupsAsked;
    for (const std::string& question : rig.identity.asked)
        if (question.starts_with("groupKnown "))
            groupsAsked.push_back(Cp1251ToUtf8(question));
    // The order is that of first mention. БУГАЛТЕРИЯ in the second item is the same group as
    // Бугалтерия in the first and adds no question.
    EXPECT_EQ(groupsAsked, (std::vector<std::string>{"groupKnown Бухгалтерия", "groupKnown Бугалтерия",
                                                     "groupKnown Кассы", "groupKnown Склад"}));
}

TEST(CheckCommand, SaysWhereEachSettingCameFromAndChecksThePolicysMenu) {
    CheckRig rig;
    rig.disk.files["C:\\kvilon\\start.ini"] = "[main]\r\nMenuPath=C:\\menu\r\nHotkey=Ctrl+F\r\n";
    // The self-parented item marks this menu: its error in the report proves that the policy's
    // file was checked, as the menu in C:\menu has no findings.
    rig.disk.files["\\\\srv\\menu\\menu.ini"] = MenuIni({{"Only", "C:\\x.exe", 0}});
    // MenuPath is set in three places and the computer's policy wins over the user's and
    // start.ini. LocalCopy has only the user's policy, and Hotkey only start.ini, so each source
    // shows once.
    rig.registry.setPolicy(sys::RegistryRoot::LocalMachine, "MenuPath", std::string("\\\\srv\\menu"));
    rig.registry.setPolicy(sys::RegistryRoot::CurrentUser, "MenuPath", std::string("C:\\user"));
    rig.registry.setPolicy(sys::RegistryRoot::CurrentUser, "LocalCopy", std::uint32_t{0});
    const CheckRun run = rig.run({"/check"});
    // Stops the test here if the report is shorter, because the range below takes four lines from
    // its start. Later lines are left uncompared.
    ASSERT_GE(run.lines.size(), 4u);
    EXPECT_EQ(
        std::vector(run.lines.begin(), run.lines.begin() + 4),
        (std::vector<std::string>{"MenuPath=\\\\srv\\menu (политика компьютера)", "Hotkey=Ctrl+F (start.ini)",
                                  "LocalCopy=0 (политика пользователя)",
                                  "ошибка [0] parentIndex: указывает на сам пункт: чтение меню остановится здесь"}));
    // A file named on the command line is checked without the settings.
    EXPECT_EQ(rig.run({"/check", kMenuFile}), (CheckRun{{"замечаний нет"}, 0}));
}

} // namespace
} // namespace kv::test
