// The timed refresh asks the share for the menu file's size and time of change and reads it only
// when they changed; "Обновить" always reads. The items' availability is checked at every tick,
// and a tree whose items stay is left as it is on screen.

#include "core/cp1251.h"
#include "key_sequence.h"
#include "launcher_rig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kv::test {
namespace {

const std::vector<Item> kMenu = {
    {"Tools", ""},
    {"Editor", "C:\\apps\\editor.exe", 0},
    {"Viewer", "C:\\apps\\viewer.exe", 0},
};

// Started with the editor there and the viewer missing, the group opened and the editor chosen.
struct CheckingLauncher : Launcher {
    CheckingLauncher() : Launcher(kMenu) {
        disk.files["C:\\apps\\editor.exe"] = ProgramFile("editor");
        disk.files[kIconFolder + "Editor.ico"] = IcoFile("own");
        start();
        tools = FindNode(form.tv1.tree(), "Tools");
        form.tv1.tree().setExpanded(*tools, true);
        form.tv1.select(FindNode(form.tv1.tree(), "Editor"));
        disk.calls.clear();
        status.events.clear();
    }
    int readsInMenuFolder() const { return disk.callsOn("read", kMenuPath + "\\"); }
    MenuNode* tools = nullptr;
};

TEST(ChangeCheck, AnUnchangedMenuIsNotReadAndTheTreeStaysAsItIs) {
    CheckingLauncher l;
    l.form.tmrUpdate.fire();
    EXPECT_EQ(l.readsInMenuFolder(), 0);
    EXPECT_EQ(l.disk.callsOn("stamp", kMenuFile), 1);
    EXPECT_EQ(FindNode(l.form.tv1.tree(), "Tools"), l.tools);
    EXPECT_TRUE(l.tools->expanded());
    ASSERT_NE(l.form.tv1.selected(), nullptr);
    EXPECT_EQ(l.form.tv1.selected()->caption(), "Editor");
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Tools[Editor]");
    EXPECT_EQ(l.status.events, (std::vector<std::string>{"<face>", ""}));
    EXPECT_TRUE(l.host.boxes.empty());
}

TEST(ChangeCheck, AProgramInstalledMeanwhileAppearsWithoutReadingTheMenu) {
    CheckingLauncher l;
    l.disk.files["C:\\apps\\viewer.exe"] = ProgramFile("viewer");
    l.form.tmrUpdate.fire();
    EXPECT_EQ(l.menuReads(), 0);
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Tools[Editor,Viewer]");
    EXPECT_EQ(l.status.events,
              (std::vector<std::string>{"<face>", "Tools", "Editor", "Viewer", Cp("Контроль пустых"_cp),
                                        Cp("Загрузка иконок"_cp), "Tools", "Editor", "Viewer", ""}));
}

TEST(ChangeCheck, AChangedFileOrTheRefreshButtonReads) {
    const struct {
        const char* name;
        void (*act)(CheckingLauncher&);
        std::string shape;
    } cases[] = {
        {"file written anew",
         [](CheckingLauncher& l) {
             l.writeMenu({{"Tools", ""}, {"Editor", "C:\\apps\\editor.exe", 0}, {"Mail", ""}});
             l.form.tmrUpdate.fire();
         },
         "Tools[Editor],Mail"},
        {"button", [](CheckingLauncher& l) { l.form.btnLoad.click(); }, "Tools[Editor]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckingLauncher l;
        c.act(l);
        EXPECT_EQ(l.menuReads(), 1);
        EXPECT_EQ(Shape(l.form.tv1.tree()), c.shape);
        EXPECT_EQ(PictureOf(l.form.il1->iconAt(FindNode(l.form.tv1.tree(), "Editor")->imageIndex())), "own");
    }
}

TEST(ChangeCheck, AnUnchangedMenuShowsTheMessagesOfItsChecksAsARebuildWould) {
    CheckingLauncher l;
    l.disk.failingTests.insert("C:\\apps\\viewer.exe");
    l.form.tmrUpdate.fire();
    EXPECT_EQ(l.menuReads(), 0);
    EXPECT_EQ(l.host.texts(), (std::vector<std::string>{Cp("Ошибка проверки пути:"_cp) + "C:\\apps\\viewer.exe"}));
    EXPECT_EQ(FindNode(l.form.tv1.tree(), "Tools"), l.tools);
}

// Under a filter the tree on screen holds only the matches; the menu is compared with the whole
// tree that the filter keeps aside.
TEST(ChangeCheck, AnUnchangedMenuUnderAFilterKeepsTheMatchesAndTheCurrentOne) {
    CheckingLauncher l;
    Press(l.form.tv1, "o<Down>");
    ASSERT_EQ(l.form.tv1.selected()->caption(), "Editor");
    const MenuNode* current = l.form.tv1.selected();
    l.disk.calls.clear();
    l.status.events.clear();
    l.form.tmrUpdate.fire();
    EXPECT_EQ(l.readsInMenuFolder(), 0);
    EXPECT_EQ(l.form.tv1.selected(), current);
    EXPECT_EQ(l.status.events, (std::vector<std::string>{"<face>", "", Cp("Поиск: o"_cp)}));
    Press(l.form.tv1, "<Esc>");
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Tools[Editor]");
}

// Some shares keep a file's time of change to two seconds: a save of the same size within them
// keeps the stamp that a read just before it took. The timed refresh after such a read reads
// again, until a stamp taken later than that is kept.
TEST(ChangeCheck, AStampTakenWithinTwoSecondsOfTheFilesTimeIsNotTrusted) {
    const struct {
        const char* name;
        std::int64_t readAt;
        bool savedWithinTheSameTime;
        std::int64_t tickAt;
        int readsAtTheTick;
        std::string shape;
        int readsTenMinutesLater;
    } cases[] = {
        {"read a second after the file's time, saved again in it", 101, true, 700, 1, "Tools[Edited]", 1},
        {"the same, and the tick within the two seconds too", 101, true, 101, 1, "Tools[Edited]", 2},
        {"read two seconds after the file's time", 102, false, 700, 0, "Tools[Editor]", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckingLauncher l;
        l.disk.coarseTimes[kMenuFile] = 100;
        l.disk.now = c.readAt;
        l.form.btnLoad.click();
        if (c.savedWithinTheSameTime)
            l.writeMenu({{"Tools", ""}, {"Edited", "C:\\apps\\editor.exe", 0}, {"Viewer", "C:\\apps\\viewer.exe", 0}});
        l.disk.now = c.tickAt;
        l.disk.calls.clear();
        l.form.tmrUpdate.fire();
        EXPECT_EQ(l.menuReads(), c.readsAtTheTick);
        EXPECT_EQ(Shape(l.form.tv1.tree()), c.shape);
        l.disk.now = c.tickAt + 600;
        l.form.tmrUpdate.fire();
        EXPECT_EQ(l.menuReads(), c.readsTenMinutesLater);
    }
}

} // namespace
} // namespace kv::test
