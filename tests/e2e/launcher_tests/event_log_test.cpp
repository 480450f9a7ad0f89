// The launcher's events reach the system: under Wine, ReportEventW leaves the event's type and
// number in the trace of advapi32 and its texts in the channel "eventlog", which the runner keeps
// in wine-debug.log of the test's folder. One event per change of the menu file, none for a
// refresh that reads it again.
#include "driver/files.h"
#include "driver/status_bar.h"
#include "driver/window_actions.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"
#include "support/joined.h"
#include "support/line_ends.h"

#include <cstdio>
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
    PressButton(refresh);
    ASSERT_TRUE(WaitForOutline(window, test_menu::kPrunedOutline));
    ASSERT_TRUE(WaitForCalls(2)) << Trace();
    ASSERT_TRUE(WriteFileBytes(InFolder("menu.ini"), WithCrLf(Joined({test_menu::kItems, "[GLOBAL]\nCount=1\n\n"}))));
    PressButton(refresh);
    ASSERT_TRUE(WaitForOutline(window, "Маркер\n"_cp));
    // The status line is empty again once the refresh has loaded the icons: a click before that
    // would meet the tree still locked.
    HWND bar = StatusBar(window);
    ASSERT_THAT(bar, Ne(nullptr));
    ASSERT_TRUE(WaitUntil([&] { return StatusText(bar).empty(); }));

    // Gone again, with the menu read before on screen: 201, a warning.
    ASSERT_TRUE(::DeleteFileW(InFolder("menu.ini").c_str()));
    PressButton(refresh);
    ASSERT_TRUE(WaitForCalls(3)) << Trace();
    EXPECT_THAT(Calls(), ElementsAre(Reported{EVENTLOG_WARNING_TYPE, 202}, Reported{EVENTLOG_INFORMATION_TYPE, 100},
                                     Reported{EVENTLOG_WARNING_TYPE, 201}));
    EXPECT_THAT(Cp1251(StatusText(bar)), HasSubstr("Не доступен"_cp));
}

} // namespace
} // namespace e2e
