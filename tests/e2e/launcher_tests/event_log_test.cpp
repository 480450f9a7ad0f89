// The launcher's events reach the system: under Wine, ReportEventW leaves the event's type and
// number in the trace of advapi32 and its texts in the channel "eventlog", which the runner keeps
// in wine-debug.log of the test's folder. One event per change of the menu file, none for a
// refresh that reads it again.
#include "driver/files.h"
#include "driver/status_bar.h"
#include "driver/tree_view.h"
#include "driver/window_actions.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"
#include "support/joined.h"
#include "support/line_ends.h"

#include <cstdio>
#include <functional>
#include <sstream>
#include <vector>

namespace e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Ne;

struct Reported {
    unsigned type;
    unsigned id;
    bool operator==(const Reported&) const = default;
};

void PrintTo(const Reported& event, std::ostream* os) {
    *os << "type " << event.type << " id " << event.id;
}

class EventLogTest : public LauncherTest {
protected:
    std::string Trace() const { return ReadFileBytes(InFolder("wine-debug.log")).value_or(""); }

    // The calls of ReportEventW so far: "fixme:advapi:ReportEventW (SOURCE,TYPE,CATEGORY,ID,...".
    std::vector<Reported> Calls() const {
        std::vector<Reported> calls;
        std::istringstream lines(Trace());
        for (std::string line; std::getline(lines, line);) {
            const auto call = line.find("ReportEventW (");
            unsigned type = 0, category = 0, id = 0;
            if (call != std::string::npos &&
                std::sscanf(line.c_str() + line.find(',', call), ",0x%x,0x%x,0x%x", &type, &category, &id) == 3)
                calls.push_back({type, id});
        }
        return calls;
    }
    bool WaitForCalls(std::size_t count) const {
        return WaitUntil([&] { return Calls().size() >= count; });
    }
    // Presses "Обновить" until the condition holds: a click that comes while the last refresh
    // still writes the copy of the menu meets the tree locked and is dropped. A refresh more
    // changes nothing that the test looks at: it finds the file as the one before did.
    static bool RefreshUntil(HWND refresh, const std::function<bool()>& condition) {
        return WaitUntil([&] {
            PressButton(refresh);
            return WaitUntil(condition, milliseconds(1000));
        });
    }
};

TEST_F(EventLogTest, TheLauncherReportsEachChangeOfTheMenuFileOnce) {
    ASSERT_TRUE(WriteFileBytes(InFolder("start.ini"), SettingsText()));
    Program& launcher = StartLauncher();
    HWND window = WaitForShownWindow(launcher);
    ASSERT_THAT(window, Ne(nullptr));
    // No menu file and no copy yet: 202, a warning.
    ASSERT_TRUE(WaitForCalls(1)) << Trace();
    EXPECT_THAT(Trace(), HasSubstr("warn:eventlog:ReportEventW"));
    EXPECT_THAT(Trace(), HasSubstr("menu.ini\""));

    // The menu is there: 100, information. Read again, changed: nothing.
    ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    HWND refresh = Button(window, "Обновить"_cp);
    ASSERT_THAT(refresh, Ne(nullptr));
    ASSERT_TRUE(RefreshUntil(
        refresh, [&] { return Tree(window) && TreeOutline(Tree(window)) == Wide(test_menu::kPrunedOutline); }));
    ASSERT_TRUE(WaitForCalls(2)) << Trace();
    ASSERT_TRUE(WriteFileBytes(InFolder("menu.ini"), WithCrLf(Joined({test_menu::kItems, "[GLOBAL]\nCount=1\n\n"}))));
    ASSERT_TRUE(
        RefreshUntil(refresh, [&] { return Tree(window) && TreeOutline(Tree(window)) == Wide("Маркер\n"_cp); }));

    // Gone again, with the menu read before on screen: 201, a warning.
    ASSERT_TRUE(::DeleteFileW(InFolder("menu.ini").c_str()));
    ASSERT_TRUE(RefreshUntil(refresh, [&] { return Calls().size() >= 3; })) << Trace();
    EXPECT_THAT(Calls(), ElementsAre(Reported{EVENTLOG_WARNING_TYPE, 202}, Reported{EVENTLOG_INFORMATION_TYPE, 100},
                                     Reported{EVENTLOG_WARNING_TYPE, 201}));
    HWND bar = StatusBar(window);
    ASSERT_THAT(bar, Ne(nullptr));
    EXPECT_THAT(Cp1251(StatusText(bar)), HasSubstr("Не доступен"_cp));
}

// The texts that the event viewer shows come from the launcher's own message table.
TEST_F(EventLogTest, TheLauncherCarriesTheTextOfEachEvent) {
    HMODULE launcher = ::LoadLibraryExW(InFolder(kLauncher).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_THAT(launcher, Ne(nullptr));
    const struct {
        DWORD id;
        std::string_view text; // Windows-1251
    } cases[] = {
        {100, "Файл меню M снова доступен, меню прочитано."_cp},
        {200, "Файл меню M недоступен. Пользователь видит копию меню от T."_cp},
        {201, "Файл меню M недоступен. Пользователь видит меню, прочитанное раньше."_cp},
        {202, "Файл меню M недоступен. Меню пусто: копии меню на компьютере нет."_cp},
        {300, "Файл меню M не читается: T"_cp},
    };
    for (const auto& c : cases) {
        DWORD_PTR inserts[] = {reinterpret_cast<DWORD_PTR>(L"M"), reinterpret_cast<DWORD_PTR>(L"T")};
        wchar_t text[512] = {};
        const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY, launcher,
                                              c.id, 0, text, 512, reinterpret_cast<va_list*>(inserts));
        std::wstring message(text, length);
        while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
            message.pop_back();
        EXPECT_EQ(Cp1251(message), c.text) << c.id;
    }
    ::FreeLibrary(launcher);
}

} // namespace
} // namespace e2e
