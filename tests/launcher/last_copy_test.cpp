// The last good copy of the menu in the user's local folder: written after every refresh that
// read the menu file, from the files that refresh read, beside the copy before, which stays when
// the new one cannot be written whole; shown at a start without the share, never written into
// the share, ignored when damaged, one for the one menu; "LocalCopy=0" in start.ini gives the
// launcher without it.

#include "core/cp1251.h"
#include "core/ini_image.h"
#include "launcher_rig.h"
#include "window/menu_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kv::test {
namespace {

const std::vector<Item> kMenu = {
    {"Tools", ""},
    {"Editor", "C:\\apps\\editor.exe", 0},
};

const std::string kCopyStem = CopyFolderName(kMenuFile);
const std::string kStandardIcon = kIconFolder + Cp("стандарт.ico"_cp);

// A run with the share there: the menu file, its icons and the editor.
struct SharedRun : Launcher {
    explicit SharedRun(const std::vector<Item>& menu = kMenu, const std::string& startIniLine = {}) : Launcher(menu) {
        disk.files["C:\\apps\\editor.exe"] = ProgramFile("editor");
        disk.files[kStandardIcon] = IcoFile("standard");
        disk.files[kIconFolder + "Editor.ico"] = IcoFile("own");
        disk.files["C:\\kvilon\\start.ini"] += startIniLine;
    }
    void shareGone() {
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
    // The picture of the node of that caption; empty when there is no such node.
    static std::string pictureIn(const TForm1& shown, const std::string& caption) {
        const MenuNode* node = FindNode(shown.tv1.tree(), caption);
        return node ? PictureOf(shown.il1->iconAt(node->imageIndex())) : std::string();
    }
    int writesUnder(const std::string& prefix) const { return disk.callsOn("write", prefix); }
    // The subfolders of the local folder that hold copies of the menu, as their names end.
    std::vector<std::string> copies() {
        std::vector<std::string> ends;
        for (const std::string& name : local.subfolders())
            if (name.rfind(kCopyStem, 0) == 0)
                ends.push_back(name.substr(kCopyStem.size()));
        return ends;
    }
    // The folder of the one copy there is, with its trailing backslash.
    std::string copyFolder() {
        const std::vector<std::string> names = local.subfolders();
        EXPECT_EQ(names.size(), 1u);
        return names.empty() ? std::string() : MemoryLocalFolder::kRoot + names.front() + "\\";
    }

    std::unique_ptr<TForm1> next;
    StatusLog* nextStatus = nullptr;
};

// One good run with the share there, then the share gone.
struct RunThenShareGone : SharedRun {
    explicit RunThenShareGone(const std::string& startIniLine = {}) : SharedRun(kMenu, startIniLine) {
        start();
        shareGone();
    }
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
        void (*spoil)(MemoryFileSystem&, const std::string& folder);
    } cases[] = {
        {"menu changed",
         [](MemoryFileSystem& disk, const std::string& folder) { disk.files[folder + "menu.ini"].back() ^= 1; }},
        {"icon cut short",
         [](MemoryFileSystem& disk, const std::string& folder) { disk.files[folder + "ico\\Editor.ico"].pop_back(); }},
        {"list gone", [](MemoryFileSystem& disk, const std::string& folder) { disk.files.erase(folder + "copy.ini"); }},
        {"list of another menu",
         [](MemoryFileSystem& disk, const std::string& folder) {
             std::string& list = disk.files[folder + "copy.ini"];
             list.replace(list.find("C:\\menu"), 7, "C:\\mine");
         }},
        {"an icon deleted and the count lowered past it",
         [](MemoryFileSystem& disk, const std::string& folder) {
             std::string& text = disk.files[folder + "copy.ini"];
             const IniImage list(text);
             const int count = list.readInteger("copy", "Count", 0);
             disk.files.erase(folder + list.readString(std::to_string(count - 1), "Name", ""));
             const std::string key = "Count=" + std::to_string(count);
             text.replace(text.find(key), key.size(), "Count=" + std::to_string(count - 1));
         }},
        {"its time changed",
         [](MemoryFileSystem& disk, const std::string& folder) {
             std::string& list = disk.files[folder + "copy.ini"];
             list.replace(list.find("25.12.2026"), 10, "26.12.2026");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunThenShareGone l;
        const std::string folder = l.copyFolder();
        ASSERT_TRUE(l.disk.files.contains(folder + "copy.ini"));
        c.spoil(l.disk, folder);
        const TForm1& form = l.restart();
        EXPECT_TRUE(form.tv1.tree().empty());
        EXPECT_EQ(form.stat1.text(), kUnreachable);
        EXPECT_TRUE(l.host.boxes.empty());
    }
}

TEST(LastCopy, OneCopyIsKeptAndStaleOnesGo) {
    SharedRun l;
    // A copy of another menu, and one of this menu as older launchers wrote it.
    for (const std::string& stale :
         {MemoryLocalFolder::kRoot + "0123456789abcdef", MemoryLocalFolder::kRoot + kCopyStem}) {
        l.disk.folders.insert(stale);
        l.disk.files[stale + "\\menu.ini"] = "[GLOBAL]\r\n";
    }
    l.start();
    EXPECT_EQ(l.local.subfolders(), (std::vector<std::string>{kCopyStem + ".1"}));
    // A second read replaces the copy; no file of the first stays beside it.
    l.disk.files.erase(kIconFolder + "Editor.ico");
    l.form.btnLoad.click();
    EXPECT_EQ(l.copies(), (std::vector<std::string>{".2"}));
    EXPECT_FALSE(l.disk.files.contains(l.copyFolder() + "ico\\Editor.ico"));
}

TEST(LastCopy, TheCopyIsWrittenFromTheIconFilesTheRefreshRead) {
    SharedRun l;
    l.start();
    l.form.btnLoad.click();
    EXPECT_EQ(l.disk.callsOn("read", kIconFolder), 2) << "the standard icon and the editor's, once each";
    const std::string folder = l.copyFolder();
    EXPECT_EQ(l.disk.files[folder + "ico\\Editor.ico"], IcoFile("own"));
    EXPECT_EQ(l.disk.files[folder + Cp("ico\\стандарт.ico"_cp)], IcoFile("standard"));
}

// The copy before stays until a new one is whole, and a new one is whole without the icon files
// that the local folder cannot hold.
TEST(LastCopy, AWriteThatFailsKeepsTheCopyBeforeAndAnIconThatCannotBeCopiedIsLeftOut) {
    const std::string longCaption(240, 'w');
    const struct {
        const char* name;
        std::vector<Item> menu;
        std::function<bool(const std::string&)> refusesWrite;
        std::string shape;   // what the copy shows after the share went
        std::string leftOut; // the caption that shows the standard icon in it
    } cases[] = {
        {"the list refused",
         {{"Mail", ""}},
         [](const std::string& path) { return path.ends_with("\\copy.ini"); },
         "Tools[Editor]",
         ""},
        {"the menu refused",
         {{"Mail", ""}},
         [](const std::string& path) { return path.ends_with("\\menu.ini"); },
         "Tools[Editor]",
         ""},
        {"an icon in a subfolder", {{"sub/x", ""}, {"Editor", "C:\\apps\\editor.exe"}}, {}, "sub/x,Editor", "sub/x"},
        {"an icon past the path's length",
         {{longCaption, ""}, {"Editor", "C:\\apps\\editor.exe"}},
         {},
         longCaption + ",Editor",
         longCaption},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedRun l;
        l.start();
        l.writeMenu(c.menu);
        for (const Item& item : c.menu)
            l.disk.files[kIconFolder + item.name + ".ico"] = IcoFile("own " + item.name);
        l.disk.refusesWrite = c.refusesWrite;
        l.form.btnLoad.click();
        l.disk.refusesWrite = {};
        if (!c.leftOut.empty()) {
            EXPECT_EQ(l.pictureIn(l.form, c.leftOut), "own " + c.leftOut) << "read from the share";
        }
        EXPECT_EQ(l.local.subfolders().size(), 1u);
        l.shareGone();

        const TForm1& form = l.restart();
        EXPECT_EQ(Shape(form.tv1.tree()), c.shape);
        EXPECT_EQ(form.stat1.text(), kUnreachable + Cp(", показана копия от 25.12.2026 9:05:07"_cp));
        if (!c.leftOut.empty()) {
            EXPECT_EQ(l.pictureIn(form, c.leftOut), "standard");
            EXPECT_EQ(l.pictureIn(form, "Editor"), "own Editor");
        }
    }
}

// A launcher that stopped while it wrote a copy, or before it removed the one before, leaves
// two; the newest whole one is shown.
TEST(LastCopy, TheNewestWholeCopyIsShown) {
    const struct {
        const char* name;
        bool newerWhole;
        std::string shape;
    } cases[] = {
        {"the newer one without its list", false, "Tools[Editor]"},
        {"both whole", true, "Mail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedRun l;
        l.start();
        const std::string older = l.copyFolder();
        const auto files = l.disk.files;
        l.writeMenu({{"Mail", ""}});
        l.form.btnLoad.click();
        const std::string newer = l.copyFolder();
        ASSERT_NE(newer, older);
        // The older copy back, as it was.
        l.disk.folders.insert(older.substr(0, older.size() - 1));
        l.disk.folders.insert(older + "ico");
        for (const auto& [path, content] : files)
            if (path.rfind(older, 0) == 0)
                l.disk.files[path] = content;
        if (!c.newerWhole)
            l.disk.files.erase(newer + "copy.ini");
        l.shareGone();
        EXPECT_EQ(Shape(l.restart().tv1.tree()), c.shape);
    }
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
