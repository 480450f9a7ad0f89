// The launcher's creation handler: labels, settings, the first showing and the first refresh.

#include "core/cp1251.h"
#include "launcher_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kv::test {
namespace {

// Notes an entry in `log` whenever the control changes one of the properties.
void Note(ui::Control& control, std::vector<std::string>& log, std::map<ui::Property, std::string> entries) {
    // Properties without an entry are passed over, so a test sees just the changes it asked for,
    // in the order they happen across all the controls that share the log.
    Record<PropertyLog>(control, [&log, entries = std::move(entries)](ui::Property changed) {
        if (const auto found = entries.find(changed); found != entries.end())
            log.push_back(found->second);
    });
}

TEST(LauncherCreation, ShowsLabelsAndClockAndPaintsBeforeTheFirstRefresh) {
    Launcher l({Item{"Tools", ""}});
    // The controls share one log, and they are hooked up before FormCreate so that its first
    // change is already noted.
    std::vector<std::string> log;
    Note(l.form.lblUser, log, {{ui::Property::Caption, "user"}});
    Note(l.form.lblComp, log, {{ui::Property::Caption, "computer"}});
    Note(l.form, log, {{ui::Property::Visible, "shown"}, {ui::Property::Paint, "painted"}});
    Note(l.form.lblTime, log, {{ui::Property::Caption, "clock"}});
    Note(l.form.stat1, log, {{ui::Property::Caption, "status"}});
    l.form.FormCreate();

    // Merges neighbouring repeats only: "status", "status" becomes one entry, but "clock",
    // "painted", "clock" would stay three and fail the comparison. The order of the steps is thus
    // still checked.
    log.erase(std::unique(log.begin(), log.end()), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"user", "computer", "shown", "clock", "painted", "status"}));
    EXPECT_EQ(l.form.lblUser.caption(), Cp("Пользователь: "_cp) + "ivanov");
    EXPECT_EQ(l.form.lblComp.caption(), Cp("Компьютер: "_cp) + "PC-07");
    EXPECT_EQ(l.form.lblTime.caption(), "9:05:07");
    EXPECT_TRUE(l.form.tmrTime.active());
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Tools");
    EXPECT_EQ(l.form.MenuPath(), kMenuPath);
}

TEST(LauncherCreation, DropsAnErrorOfTheFirstRefreshSilently) {
    // The third field is the index of the parent item. This menu has items 0 and 1, so the 7 of
    // "B" names no parent and the refresh fails after "A" is in the tree.
    Launcher l({{"A", ""}, {"B", "", 7}});
    l.form.FormCreate();
    EXPECT_TRUE(l.host.boxes.empty());
    EXPECT_TRUE(l.form.visible());
    EXPECT_EQ(Shape(l.form.tv1.tree()), "A");
}

TEST(LauncherCreation, ReadsMenuIniWhateverMenuFileNameSays) {
    Launcher l({Item{"Tools", ""}});
    // The setting is read and kept, as MenuFileName() shows, yet the tree still comes from the
    // menu that the rig wrote.
    l.disk.files["C:\\kvilon\\start.ini"] = "[main]\r\nMenuPath=C:\\menu\r\nMenuFileName=other.ini\r\n";
    l.form.FormCreate();
    EXPECT_EQ(l.form.MenuFileName(), "other.ini");
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Tools");
}

// Without start.ini the menu folder is the executable's, with its trailing backslash: the path
// of the menu file then holds a doubled backslash, which Windows accepts.
TEST(LauncherCreation, WithoutSettingsFileCreatesItOrEndsTheProgram) {
    const std::string settings = "C:\\kvilon\\start.ini";
    const std::string notFound = Cp("Файл настроек: "_cp) + settings + Cp(" не найден ! попытаемся создать "_cp);
    const struct {
        const char* name;
        bool folderWritable;
        std::vector<std::string> boxes;
        bool ends;
        std::string statusText;
    } cases[] = {
        {"created",
         true,
         {notFound, Cp("Файл настроек: "_cp) + settings + Cp(" создан "_cp)},
         false,
         Cp("Файл:"_cp) + "C:\\kvilon\\\\menu.ini" + Cp(" Не доступен"_cp)},
        {"cannot be created", false, {notFound}, true, Cp("Файл:"_cp) + "\\menu.ini" + Cp(" Не доступен"_cp)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launcher l;
        l.disk.files.erase(settings);
        // With its folder gone from the fake disk, the settings file cannot be created.
        if (!c.folderWritable)
            l.disk.folders.erase("C:\\kvilon");
        l.form.FormCreate();
        // The first box reports the missing file in both cases; the second follows only when the
        // file was created.
        EXPECT_EQ(l.host.texts(), c.boxes);
        EXPECT_EQ(l.app.terminated(), c.ends);
        // Asking the program to end does not cut the handler short: the window is shown and the
        // refresh still runs. In that case no menu folder was set, so the status names a bare
        // "\menu.ini".
        EXPECT_TRUE(l.form.visible());
        EXPECT_EQ(l.form.stat1.text(), c.statusText);
    }
}

} // namespace
} // namespace kv::test
