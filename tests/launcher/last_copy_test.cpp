// The last good copy of the menu in the user's local folder: written after every refresh that
// read the menu file, shown at a start without the share, never written into the share, ignored
// when damaged, one for the one menu; "LocalCopy=0" in start.ini gives the launcher without it.

#include "core/cp1251.h"
#include "launcher_rig.h"
#include "window/menu_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kv::test {
namespace {

const std::vector<Item> kMenu = {
    {"Tools", ""},
    {"Editor", "C:\\apps\\editor.exe", 0},
};

const std::string kCopyFolder = MemoryLocalFolder::kRoot + CopyFolderName(kMenuFile) + "\\";

// One good run with the share there, then the share gone: the menu file and its icons.
struct RunThenShareGone : Launcher {
    explicit RunThenShareGone(const std::string& startIniLine = {}) : Launcher(kMenu) {
        disk.files["C:\\apps\\editor.exe"] = ProgramFile("editor");
        disk.files[kIconFolder + Cp("стандарт.ico"_cp)] = IcoFile("standard");
        disk.files[kIconFolder + "Editor.ico"] = IcoFile("own");
        disk.files["C:\\kvilon\\start.ini"] += startIniLine;
        start();
        std::erase_if(disk.files, [](const auto& file) { return file.first.rfind(kMenuPath + "\\", 0) == 0; });
        disk.calls.clear();
    }
    // The launcher started again on this computer.
    TForm1& restart(bool withLocalFolder = true) {
        next = std::make_unique<TForm1>(app, services(), lookup(), nullptr, withLocalFolder ? &local : nullptr);
        nextStatus = &RecordStatus(next->stat1);
        next->FormCreate();
        return *next;
    }
    std::string pictureIn(const TForm1& shown, const std::string& caption) const {
        return PictureOf(shown.il1->iconAt(FindNode(shown.tv1.tree(), caption)->imageIndex()));
    }
    int writesUnder(const std::string& prefix) const { return disk.callsOn("write", prefix); }

    std::unique_ptr<TForm1> next;
    StatusLog* nextStatus = nullptr;
};

const std::string kUnreachable = Cp("Файл:"_cp) + kMenuFile + Cp(" Не доступен"_cp);

TEST(LastCopy, AStartWithoutTheShareShowsTheCopyWithTheRedStatusAndWhenItWasTaken) {
    RunThenShareGone l;
    const TForm1& form = l.restart();
    EXPECT_EQ(Shape(form.tv1.tree()), "Tools[Editor]");
    EXPECT_EQ(l.pictureIn(form, "Editor"), "own");
    EXPECT_EQ(l.pictureIn(form, "Tools"), "standard");
    EXPECT_EQ(form.stat1.color(), ui::Color::Fixed(255, 0, 0));
    EXPECT_EQ(form.stat1.text(), kUnreachable + Cp(", показана копия от 25.12.2026 9:05:07"_cp));
    EXPECT_TRUE(l.host.boxes.empty());
    EXPECT_EQ(l.writesUnder(kMenuPath), 0);
}

TEST(LastCopy, TheShareBackReplacesTheCopyAndAMenuOnScreenIsNotReplacedByIt) {
    RunThenShareGone l;
    TForm1& form = l.restart();
    l.writeMenu({{"Mail", ""}});
    form.btnLoad.click();
    EXPECT_EQ(Shape(form.tv1.tree()), "Mail");
    EXPECT_EQ(form.stat1.text(), "");
    EXPECT_EQ(form.stat1.color(), ui::Color::ButtonFace());
    // The share gone again: the menu read last stays, with today's red line.
    l.disk.files.erase(kMenuFile);
    form.btnLoad.click();
    EXPECT_EQ(Shape(form.tv1.tree()), "Mail");
    EXPECT_EQ(form.stat1.text(), kUnreachable);
}

TEST(LastCopy, TurnedOffTheLauncherBehavesAsWithoutIt) {
    RunThenShareGone off("LocalCopy=0\r\n");
    EXPECT_EQ(off.disk.callsOn("write", MemoryLocalFolder::kRoot), 0);
    const TForm1& form = off.restart();
    EXPECT_TRUE(form.tv1.tree().empty());
    EXPECT_EQ(off.nextStatus->events, (std::vector<std::string>{"<red>", kUnreachable}));
    EXPECT_TRUE(off.host.boxes.empty());

    // The same start by a launcher that has no local folder at all asks and shows the same.
    RunThenShareGone bare("LocalCopy=0\r\n");
    bare.restart(false);
    EXPECT_EQ(bare.nextStatus->events, off.nextStatus->events);
    ASSERT_EQ(bare.disk.calls.size(), off.disk.calls.size());
    for (std::size_t i = 0; i < off.disk.calls.size(); ++i) {
        EXPECT_EQ(off.disk.calls[i].operation, bare.disk.calls[i].operation);
        EXPECT_EQ(off.disk.calls[i].path, bare.disk.calls[i].path);
    }
}

TEST(LastCopy, ADamagedCopyIsIgnored) {
    const struct {
        const char* name;
        void (*spoil)(MemoryFileSystem&);
    } cases[] = {
        {"menu changed", [](MemoryFileSystem& disk) { disk.files[kCopyFolder + "menu.ini"].back() ^= 1; }},
        {"icon cut short", [](MemoryFileSystem& disk) { disk.files[kCopyFolder + "ico\\Editor.ico"].pop_back(); }},
        {"list gone", [](MemoryFileSystem& disk) { disk.files.erase(kCopyFolder + "copy.ini"); }},
        {"list of another menu",
         [](MemoryFileSystem& disk) {
             std::string& list = disk.files[kCopyFolder + "copy.ini"];
             list.replace(list.find("C:\\menu"), 7, "C:\\mine");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunThenShareGone l;
        ASSERT_TRUE(l.disk.files.contains(kCopyFolder + "copy.ini"));
        c.spoil(l.disk);
        const TForm1& form = l.restart();
        EXPECT_TRUE(form.tv1.tree().empty());
        EXPECT_EQ(form.stat1.text(), kUnreachable);
        EXPECT_TRUE(l.host.boxes.empty());
    }
}

TEST(LastCopy, OneCopyIsKeptAndStaleOnesGo) {
    Launcher l(kMenu);
    const std::string stale = MemoryLocalFolder::kRoot + "0123456789abcdef";
    l.disk.folders.insert(stale);
    l.disk.files[stale + "\\menu.ini"] = "[GLOBAL]\r\n";
    l.start();
    EXPECT_EQ(l.local.subfolders(), (std::vector<std::string>{CopyFolderName(kMenuFile)}));
    EXPECT_FALSE(l.disk.files.contains(stale + "\\menu.ini"));
    // A second read replaces the copy; no file of the first stays beside it.
    l.disk.files.erase(kIconFolder + "Editor.ico");
    l.form.btnLoad.click();
    EXPECT_EQ(l.local.subfolders().size(), 1u);
    EXPECT_FALSE(l.disk.files.contains(kCopyFolder + "ico\\Editor.ico"));
}

TEST(LastCopy, CopyFolderNamesAreStableAndFoldLetterCase) {
    EXPECT_EQ(CopyFolderName("\\\\srv\\menu\\menu.ini"), CopyFolderName("\\\\SRV\\Menu\\MENU.INI"));
    EXPECT_NE(CopyFolderName("\\\\srv\\menu\\menu.ini"), CopyFolderName("\\\\srv\\menu2\\menu.ini"));
    EXPECT_EQ(CopyFolderName("x").size(), 16u);
}

// A press that comes while the copy is written finds the tree free: the copy is written once the
// refresh has let go of it.
TEST(LastCopy, IsWrittenWithTheTreeFree) {
    Launcher l(kMenu);
    l.disk.files["C:\\apps\\editor.exe"] = ProgramFile("editor");
    l.start();
    std::vector<bool> lockedAtTheWrites;
    l.disk.beforeWrite = [&](const std::string& path) {
        if (path.rfind(MemoryLocalFolder::kRoot, 0) == 0)
            lockedAtTheWrites.push_back(l.form.treeLock.locked());
    };
    l.form.btnLoad.click();
    ASSERT_FALSE(lockedAtTheWrites.empty());
    EXPECT_EQ(std::count(lockedAtTheWrites.begin(), lockedAtTheWrites.end(), true), 0);
}

} // namespace
} // namespace kv::test
