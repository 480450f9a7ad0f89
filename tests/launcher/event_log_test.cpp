// The launcher's events in the system's log: one when the menu file goes out of reach or cannot
// be read, one when it is back; none while the timed refresh finds things as they were; a log
// that cannot be written changes nothing.

#include "core/cp1251.h"
#include "launcher_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

const std::vector<Item> kMenu = {{"Tools", ""}};

} // namespace
} // namespace kv::test

namespace kv {
void PrintTo(const LogEvent& event, std::ostream* os) {
    *os << event.id << " (" << static_cast<int>(event.level) << ")";
    for (const std::string& text : event.strings)
        *os << " \"" << text << "\"";
}
} // namespace kv

namespace kv::test {
namespace {

TEST(LauncherEvents, OnePerChangeOfTheMenuFileNoneAtTimedRefreshesThatFindItAsBefore) {
    Launcher l(kMenu);
    l.start();
    for (int tick = 0; tick < 3; ++tick)
        l.form.tmrUpdate.fire();
    EXPECT_TRUE(l.eventLog.events.empty());

    l.disk.files.erase(kMenuFile);
    for (int tick = 0; tick < 3; ++tick)
        l.form.tmrUpdate.fire();
    l.form.btnLoad.click();
    EXPECT_EQ(l.eventLog.events, (std::vector{EventOf(kMenuUnreachableKept, {kMenuFile})}));

    // Back, changed, but locked for a while.
    l.writeMenu({{"Tools", ""}, {"Mail", ""}});
    l.disk.unreadable.insert(kMenuFile);
    l.form.tmrUpdate.fire();
    l.form.tmrUpdate.fire();
    l.disk.unreadable.clear();
    l.form.tmrUpdate.fire();
    l.form.tmrUpdate.fire();
    EXPECT_EQ(
        l.eventLog.events,
        (std::vector{EventOf(kMenuUnreachableKept, {kMenuFile}),
                     EventOf(kMenuUnreadable, {kMenuFile, "Cannot open file \"" + kMenuFile + "\". Access is denied."}),
                     EventOf(kMenuBack, {kMenuFile})}));
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Tools,Mail");
}

TEST(LauncherEvents, AStartWithoutTheShareSaysWhatItShows) {
    {
        SCOPED_TRACE("nothing");
        Launcher l;
        l.disk.files.erase(kMenuFile);
        l.start();
        EXPECT_EQ(l.eventLog.events, (std::vector{EventOf(kMenuUnreachableNothing, {kMenuFile})}));
    }
    {
        SCOPED_TRACE("the copy of an earlier run");
        Launcher first(kMenu);
        first.start();
        Launcher second;
        second.disk.files = first.disk.files;
        second.disk.folders = first.disk.folders;
        second.disk.files.erase(kMenuFile);
        second.start();
        EXPECT_EQ(Shape(second.form.tv1.tree()), "Tools");
        EXPECT_EQ(second.eventLog.events, (std::vector{EventOf(kMenuUnreachableCopy, {kMenuFile, second.local.now})}));
    }
}

TEST(LauncherEvents, ALogThatCannotBeWrittenChangesNothing) {
    const auto run = [](bool failing) {
        Launcher l(kMenu);
        l.eventLog.failing = failing;
        l.start();
        l.disk.files.erase(kMenuFile);
        l.form.tmrUpdate.fire();
        l.writeMenu({{"Mail", ""}});
        l.form.tmrUpdate.fire();
        return std::pair{l.status.events, Shape(l.form.tv1.tree())};
    };
    const auto written = run(false);
    EXPECT_EQ(run(true), written);
    EXPECT_EQ(written.second, "Mail");
}

} // namespace
} // namespace kv::test
