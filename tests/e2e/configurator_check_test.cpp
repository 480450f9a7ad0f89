// kvilon_config.exe /check, run from a console the way an administrator or a logon script runs
// it: what it prints for a good and a broken menu, where its settings came from, and the exit
// code that the console sees.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "driver/files.h"
#include "driver/wide_text.h"
#include "support/e2e_test.h"
#include "support/icon_file.h"
#include "support/matchers.h"

namespace e2e {
namespace {

constexpr std::string_view kGoodMenu = "[0]\r\nname=Tools\r\ncommand=\r\nparametr=\r\npathCheck=\r\nparentIndex=-1\r\n"
                                       "[1]\r\nname=Editor\r\ncommand=%SystemRoot%\\notepad.exe\r\nparametr=\r\n"
                                       "pathCheck=\r\nparentIndex=0\r\n"
                                       "[GLOBAL]\r\nCount=2\r\nUpdateInterval=10\r\nIco=kvilon.ico\r\n";
// A first section that points at itself, a typo in a key, a variable that Wine does not set.
constexpr std::string_view kBrokenMenu = "[0]\r\nname=Tools\r\ncommand=\r\nparentIndex=0\r\n"
                                         "[1]\r\nname=Editor\r\ncomand=%NO_SUCH_VARIABLE%\\a.exe\r\n"
                                         "command=%NO_SUCH_VARIABLE%\\a.exe\r\nparentIndex=0\r\n"
                                         "[GLOBAL]\r\nCount=2\r\n";

struct ConsoleRun {
    std::optional<DWORD> exitCode;
    std::string output; // Windows-1251, as redirected
};

class ConfiguratorCheckTest : public E2eTest {
protected:
    // The tests of a run share one prefix: a policy goes with the test that set it.
    void TearDown() override {
        ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Policies\\Kvilon");
        E2eTest::TearDown();
    }
    // What the check of the settings' menu prints first, without a policy.
    std::string SettingLines() const {
        std::wstring menuPath = Folder();
        menuPath.pop_back();
        return "MenuPath=" + Cp1251(menuPath) + std::string(" (start.ini)\r\nHotkey= (по умолчанию)\r\n"_cp) +
               std::string("LocalCopy=1 (по умолчанию)\r\n"_cp);
    }

    // A menu folder that is the test's folder, named by start.ini, with both icons the menu
    // counts on.
    void SetUp() override {
        E2eTest::SetUp();
        std::wstring menuPath = Folder();
        menuPath.pop_back();
        ASSERT_TRUE(WriteFileBytes(InFolder("start.ini"), "[main]\r\nMenuPath=" + Cp1251(menuPath) + "\r\n"));
        ASSERT_TRUE(CreateFolder(InFolder("ico")));
        ASSERT_TRUE(WriteOneColourIcon(InFolder("ico\\" + std::string("стандарт.ico"_cp)), 0x3366CC));
        ASSERT_TRUE(WriteOneColourIcon(InFolder("kvilon.ico"), 0xCC6633));
    }

    // The console runs the command line and keeps its output in a file; the console's own exit
    // code is that of the program.
    ConsoleRun RunFromConsole(const std::wstring& command) {
        Program console =
            Program::Start(L"C:\\windows\\system32\\cmd.exe", L"/c " + command + L" > check.txt", Folder());
        ConsoleRun run{console.WaitForExit(), {}};
        run.output = ReadFileBytes(InFolder("check.txt")).value_or("");
        return run;
    }
};

TEST_F(ConfiguratorCheckTest, AGoodMenuPrintsThatNothingWasFoundAndExitsWithZero) {
    ASSERT_TRUE(WriteFileBytes(InFolder("menu.ini"), kGoodMenu));
    const ConsoleRun run = RunFromConsole(L"kvilon_config.exe /check");
    EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
    EXPECT_EQ(run.output, SettingLines() + std::string("замечаний нет\r\n"_cp));
}

TEST_F(ConfiguratorCheckTest, TheCheckSaysWhichSettingTheUsersPolicySets) {
    ASSERT_TRUE(WriteFileBytes(InFolder("menu.ini"), kGoodMenu));
    const ConsoleRun reg = RunFromConsole(L"reg add HKCU\\Software\\Policies\\Kvilon /v Hotkey /d Ctrl+Alt+M /f");
    ASSERT_EQ(reg.exitCode, std::optional<DWORD>(0));
    const ConsoleRun run = RunFromConsole(L"kvilon_config.exe /check");
    EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
    EXPECT_EQ(run.output.substr(0, run.output.find("LocalCopy")),
              SettingLines().substr(0, SettingLines().find("Hotkey")) +
                  std::string("Hotkey=Ctrl+Alt+M (политика пользователя)\r\n"_cp));
}

TEST_F(ConfiguratorCheckTest, ABrokenMenuPrintsEachFindingWithItsSectionAndKeyAndExitsWithTwo) {
    ASSERT_TRUE(WriteFileBytes(InFolder("broken.ini"), kBrokenMenu));
    const ConsoleRun run = RunFromConsole(L"kvilon_config.exe /check broken.ini");
    EXPECT_EQ(run.exitCode, std::optional<DWORD>(2));
    EXPECT_EQ(run.output,
              "ошибка [0] parentIndex: указывает на сам пункт: чтение меню остановится здесь\r\n"
              "предупреждение [1] comand: ключ не из файла меню, меню его не читает: может быть, «command»?\r\n"
              "предупреждение [1] command: переменная %NO_SUCH_VARIABLE% не задана на этом компьютере\r\n"
              "ошибок: 1, предупреждений: 2\r\n"_cp);
}

TEST_F(ConfiguratorCheckTest, AMenuFileThatIsNotThereExitsWithTwo) {
    const ConsoleRun run = RunFromConsole(L"kvilon_config.exe /check absent.ini");
    EXPECT_EQ(run.exitCode, std::optional<DWORD>(2));
    EXPECT_EQ(run.output, "ошибка: нет файла «absent.ini»\r\nошибок: 1, предупреждений: 0\r\n"_cp);
}

} // namespace
} // namespace e2e
