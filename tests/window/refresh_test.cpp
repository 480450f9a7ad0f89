// The refresh: what the status line shows, in order, what the tree becomes, and what stays as it
// was when the menu file cannot be reached or read.

#include "core/cp1251.h"
#include "core/errors.h"
#include "test_window.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kv::test {
namespace {

using Events = std::vector<std::string>;

// A group with an item that exists, and an item whose program is missing here.
const std::vector<Item> kMenu = {
    {"Tools", ""},
    {"Editor", "C:\\apps\\editor.exe", 0},
    {"Gone", "C:\\gone.exe"},
};

struct MenuWindowWithPrograms : OpenWindow {
    explicit MenuWindowWithPrograms(bool setupMode = false) : OpenWindow(kMenu, setupMode) {}
    // The program appears only now, so that the first refresh at creation finds it missing too.
    void installEditor() { disk.files["C:\\apps\\editor.exe"] = ProgramFile("editor"); }
};

TEST(Refresh, ShowsItsStepsInOrderAndPrunesOnlyOutsideSetupMode) {
    const struct {
        bool setupMode;
        Events events;
        std::string shape;
        std::vector<int> gauge;
    } cases[] = {
        {false,
         {"<face>", "Tools", "Editor", "Gone", Cp("Контроль пустых"_cp), Cp("Загрузка иконок"_cp), "Tools", "Editor",
          ""},
         "Tools[Editor]",
         {50, 100}},
        {true,
         {"<face>", "Tools", "Editor", "Gone", Cp("Загрузка иконок"_cp), "Tools", "Editor", "Gone", ""},
         "Tools[Editor],Gone",
         {33, 66, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setupMode ? "setup mode" : "user mode");
        MenuWindowWithPrograms w(c.setupMode);
        w.installEditor();
        w.forget();
        PartsOf(w.window).refresh.Load2();
        EXPECT_EQ(w.status.events, c.events);
        EXPECT_EQ(Shape(w.window.tv1.tree()), c.shape);
        EXPECT_EQ(w.gauge.values, c.gauge);
        EXPECT_EQ(w.window.pictureOf("Editor"), "editor");
        EXPECT_TRUE(w.host.boxes.empty());
    }
}

TEST(Refresh, AMenuWithoutCountGivesAnEmptyTree) {
    OpenWindow w({Item{"Old", ""}});
    w.disk.files[kMenuFile] = "[GLOBAL]\r\nUpdateInterval=5\r\n\r\n[0]\r\nname=Ghost\r\nparentIndex=-1\r\n";
    w.forget();
    PartsOf(w.window).refresh.Load2();
    EXPECT_EQ(w.status.events, (Events{"<face>", Cp("Контроль пустых"_cp), Cp("Загрузка иконок"_cp), ""}));
    EXPECT_TRUE(w.window.tv1.tree().empty());
    EXPECT_TRUE(w.gauge.values.empty());
}

// Each way of failing before the tree is touched: the tree, its pictures and the gauge stay.
TEST(Refresh, KeepsTheLastMenuWhenTheFileCannotBeReachedOrRead) {
    const struct {
        const char* name;
        std::function<void(MemoryFileSystem&)> spoil;
        Events events;
        std::vector<std::string> boxes;
    } cases[] = {
        {"missing",
         [](MemoryFileSystem& disk) { disk.files.erase(kMenuFile); },
         {"<red>", Cp("Файл:"_cp) + kMenuFile + Cp(" Не доступен"_cp)},
         {}},
        {"test fails",
         [](MemoryFileSystem& disk) { disk.failingTests.insert(kMenuFile); },
         {},
         {Cp("Ошибка проверки пути к файлу на доступность:"_cp) + kMenuFile}},
        {"unreadable",
         [](MemoryFileSystem& disk) { disk.unreadable.insert(kMenuFile); },
         {"<face>"},
         {Cp("Ошибка чтения файла:"_cp) + kMenuFile}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWindowWithPrograms w(true);
        w.installEditor();
        PartsOf(w.window).refresh.Load2();
        const MenuNode* first = w.window.tv1.tree().firstNode();
        c.spoil(w.disk);
        w.forget();
        PartsOf(w.window).refresh.Load2();
        EXPECT_EQ(w.status.events, c.events);
        EXPECT_EQ(w.host.texts(), c.boxes);
        EXPECT_EQ(w.window.tv1.tree().firstNode(), first);
        EXPECT_EQ(Shape(w.window.tv1.tree()), "Tools[Editor],Gone");
        EXPECT_EQ(w.window.pictureOf("Editor"), "editor");
        EXPECT_TRUE(w.gauge.values.empty());
    }
}

TEST(Refresh, TheNextRefreshThatFindsTheFileRestoresTheColour) {
    MenuWindowWithPrograms w;
    w.disk.files.erase(kMenuFile);
    PartsOf(w.window).refresh.Load2();
    ASSERT_EQ(w.window.stat1.color(), ui::Color::Fixed(255, 0, 0));
    w.writeMenu({{"New", ""}});
    PartsOf(w.window).refresh.Load2();
    EXPECT_EQ(w.window.stat1.color(), ui::Color::ButtonFace());
    EXPECT_EQ(Shape(w.window.tv1.tree()), "New");
}

TEST(Refresh, AParentIndexThatNamesNoNodeEndsItWithTheItemsReadSoFar) {
    OpenWindow w;
    w.writeMenu({{"A", "C:\\a.exe"}, {"B", "", 5}, {"C", ""}});
    w.disk.files["C:\\a.exe"] = ProgramFile("a");
    w.forget();
    EXPECT_THROW(PartsOf(w.window).refresh.Load2(), InvalidIndexError);
    EXPECT_EQ(Shape(w.window.tv1.tree()), "A");
    EXPECT_EQ(w.status.events.back(), "B");
    EXPECT_EQ(w.window.il1->count(), 0);
    EXPECT_FALSE(w.window.tv1.tree().updating());

    // The refresh that failed holds nothing back.
    w.writeMenu({{"A", "C:\\a.exe"}});
    PartsOf(w.window).refresh.Load2();
    EXPECT_EQ(w.window.pictureOf("A"), "a");
}

// A message box of a running refresh runs the message loop, where a click may ask for another
// refresh: it must not release the tree that the first one is still walking, and runs once the
// first has ended.
TEST(Refresh, ARefreshAskedForInsideARunningOneRunsAfterIt) {
    OpenWindow w;
    w.writeMenu({{"Bad", "C:\\bad\\x.exe"}, {"Next", "C:\\next.exe"}, {"Group", ""}});
    w.disk.failingTests.insert("C:\\bad\\x.exe");
    w.disk.files["C:\\next.exe"] = ProgramFile("next");
    w.forget();
    int nested = 0;
    int menuTestsInside = 0;
    w.host.whileBoxOpen = [&](const ui::HeadlessHost::Box&) {
        if (++nested > 1)
            return;
        PartsOf(w.window).refresh.Load2();
        menuTestsInside = w.disk.callsOn("file", kMenuFile);
    };
    PartsOf(w.window).refresh.Load2();
    EXPECT_EQ(menuTestsInside, 1);
    EXPECT_EQ(nested, 2);
    const std::string box = Cp("Ошибка проверки пути:"_cp) + "C:\\bad\\x.exe";
    EXPECT_EQ(w.host.texts(), (std::vector<std::string>{box, box}));
    EXPECT_EQ(w.disk.callsOn("file", kMenuFile), 2);
    EXPECT_EQ(Shape(w.window.tv1.tree()), "Next,Group");
    EXPECT_EQ(w.window.pictureOf("Group"), "next");
}

// A server that gave no answer costs one timeout per refresh, not one per item, and gets
// another chance at the next refresh.
TEST(Refresh, ADeadServerCostsOneTimeoutPerRefresh) {
    for (const bool setupMode : {false, true}) {
        SCOPED_TRACE(setupMode ? "setup mode" : "user mode");
        OpenWindow w({}, setupMode);
        w.writeMenu({{"A", "\\\\dead\\apps\\a.exe"},
                     {"B", "\\\\dead\\apps\\b.exe", -1, "", "\\\\dead\\check"},
                     {"Local", "C:\\local.exe"},
                     {"C", "\\\\dead\\apps\\c.exe"}});
        w.disk.files["C:\\local.exe"] = ProgramFile("local");
        w.disk.downServers = {"\\\\dead"};
        w.forget();
        for (int refresh = 1; refresh <= 2; ++refresh) {
            PartsOf(w.window).refresh.Load2();
            EXPECT_EQ(w.disk.callsOn("file", "\\\\dead\\") + w.disk.callsOn("folder", "\\\\dead\\"), refresh);
        }
        EXPECT_EQ(Shape(w.window.tv1.tree()), setupMode ? "A,B,Local,C" : "Local");
    }
}

TEST(Refresh, ReadsTheProgramsGlobalsOnlyFromAFileThatItRead) {
    OpenWindow w;
    w.disk.files[kMenuFile] = "[GLOBAL]\r\nCount=0\r\nIco=own.ico\r\n";
    PartsOf(w.window).refresh.Load2();
    w.disk.files.erase(kMenuFile);
    PartsOf(w.window).refresh.Load2();
    EXPECT_EQ(w.window.icoValuesRead, (std::vector<std::string>{"-", "own.ico"}));
}

} // namespace
} // namespace kv::test
