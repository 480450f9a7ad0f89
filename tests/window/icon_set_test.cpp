// The icon set: where each node's picture comes from, the progress it shows, and the icon files
// that the saving writes.

#include "core/cp1251.h"
#include "core/errors.h"
#include "sys/icons.h"
#include "test_window.h"
#include "tests/common/window_parts.h"
#include "window/icon_file_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

// Checks the loading and saving of the tree's pictures over files in memory, judging both by the
// pictures shown, the files written, the status line and the gauge. A window test lays out a menu
// and its files, then calls Load2 to give the nodes their pictures. Saving writes what that
// loading left in the image list, so Load2 has to come before btnSaveIcoClick. SavedIcons does
// this loading itself and forgets its traces, which leaves the later counts to the saving alone.
// The name check, the loading and the saving are all held to the one list of escaping captions.
const std::string kStandardIcon = kIconFolder + std::string("стандарт.ico"_cp);

// Joins the caption as it stands, without any check: "..\evil" gives the icon folder followed by
// "..\evil.ico". The tests of escaping captions need this plain joining to name the file that must
// not be reached.
std::string IconFileOf(const std::string& caption) {
    return kIconFolder + caption + ".ico";
}

// A window in setup mode, so that every item of the menu stays, over the given files; the
// next refresh reads them.
struct IconWindow : OpenWindow {
    // The base opens with an empty menu; the files and the menu come afterwards, and forget()
    // comes last so that laying them out does not count in a test.
    IconWindow(const std::vector<Item>& menu, const std::map<std::string, std::string>& present)
        : OpenWindow({}, true) {
        // Inserting into a map keeps an entry that is already there, so a path the base has put on
        // the disk would keep its old content.
        disk.files.insert(present.begin(), present.end());
        writeMenu(menu);
        forget();
    }
    // Icon files and standard icon tested: how many paths of the icon folder were looked at.
    int iconFolderTests() const { return disk.callsOn("file", kIconFolder); }
};

// A node without a picture of its own carries index 0, which is the standard icon when there is
// one. Without it, index 0 is the first picture that any node brings: A comes before B in the
// menu, yet it ends up showing B's own icon.
TEST(LoadIco, TakesTheOwnIconFileThenTheProgramsIconThenImageZero) {
    const struct {
        const char* name;
        std::vector<Item> menu;
        std::map<std::string, std::string> files;
        // Twin is listed once, because a caption cannot tell the two nodes apart.
        std::vector<std::pair<std::string, std::string>> pictures; // caption, picture shown
    } cases[] = {
        {"program icons",
         {{"A", "C:\\a.exe"}, {"B", "C:\\b.exe"}, {"C", "C:\\c.exe"}},
         {{"C:\\a.exe", ProgramFile("a")}, {"C:\\b.exe", ProgramFile("b")}, {"C:\\c.exe", ProgramFile("c")}},
         {{"A", "a"}, {"B", "b"}, {"C", "c"}}},
        {"standard icon for groups and folders",
         {{"Group", ""}, {"Folder", "C:\\apps", 0}},
         {{kStandardIcon, IcoFile("std")}},
         {{"Group", "std"}, {"Folder", "std"}}},
        {"without a standard icon, the first picture found",
         {{"A", ""}, {"B", ""}, {"C", ""}},
         {{IconFileOf("B"), IcoFile("b-own")}},
         {{"A", "b-own"}, {"B", "b-own"}, {"C", "b-own"}}},
        {"own icon before the program's",
         {{"A", "C:\\a.exe"}},
         {{IconFileOf("A"), IcoFile("a-own")}, {"C:\\a.exe", ProgramFile("a")}},
         {{"A", "a-own"}}},
        {"a reference in the command is not resolved",
         {{"App", "%ProgramFiles%\\App\\app.exe"}},
         {{kStandardIcon, IcoFile("std")}, {"C:\\Program Files\\App\\app.exe", ProgramFile("app")}},
         {{"App", "std"}}},
        {"a document is no program",
         {{"Notes", "C:\\notes.txt"}},
         {{kStandardIcon, IcoFile("std")}, {"C:\\notes.txt", "plain text"}},
         {{"Notes", "std"}}},
        {"a program without icons",
         {{"Tool", "C:\\tool.exe"}},
         {{kStandardIcon, IcoFile("std")}, {"C:\\tool.exe", kProgramWithoutIcon}},
         {{"Tool", "std"}}},
        {"a device is no program, whatever the file test says",
         {{"Port", "C:\\apps\\COM1"}},
         {{kStandardIcon, IcoFile("std")}, {"C:\\apps\\COM1", ProgramFile("com")}},
         {{"Port", "std"}}},
        {"equal captions share one file",
         {{"Twin", ""}, {"Twin", ""}},
         {{kStandardIcon, IcoFile("std")}, {IconFileOf("Twin"), IcoFile("twin")}},
         {{"Twin", "twin"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IconWindow w(c.menu, c.files);
        // With the variable set and a program at the expanded path, resolving the reference would
        // show "app". The expected "std" therefore proves that the command is taken as written.
        w.environment["ProgramFiles"] = "C:\\Program Files";
        PartsOf(w.window).refresh.Load2();
        for (const auto& [caption, picture] : c.pictures)
            EXPECT_EQ(w.window.pictureOf(caption), picture) << caption;
        // A tree view draws the selected node with its selected index, so a difference between the
        // two would change the picture on selection. The walk goes over nodes, not captions, and
        // so compares both Twins.
        for (const MenuNode* node = w.window.tv1.tree().firstNode(); node; node = node->next())
            EXPECT_EQ(node->imageIndex(), node->selectedIndex());
    }
}

// The percentages are cut, not rounded: 100/3 gives 33, 200/3 gives 66 and 300/3 gives 100. No
// icon file or program exists here, so nodes without a picture move the gauge too.
TEST(LoadIco, MovesTheGaugeByWholePercentsOfTheNodes) {
    IconWindow w({{"A", ""}, {"B", "", 0}, {"C", "", 1}}, {});
    PartsOf(w.window).refresh.Load2();
    EXPECT_EQ(w.gauge.values, (std::vector<int>{33, 66, 100}));
}

// The error leaves Load2 itself and nothing is rolled back: A keeps the picture it got before B
// failed.
TEST(LoadIco, ADamagedIconFileEndsTheLoadingAtItsNode) {
    IconWindow w({{"A", "C:\\a.exe"}, {"B", ""}, {"C", "C:\\c.exe"}}, {{kStandardIcon, IcoFile("std")},
                                                                       {"C:\\a.exe", ProgramFile("a")},
                                                                       {IconFileOf("B"), "damaged"},
                                                                       {"C:\\c.exe", ProgramFile("c")}});
    EXPECT_THROW(PartsOf(w.window).refresh.Load2(), sys::IconError);
    EXPECT_EQ(w.window.pictureOf("A"), "a");
    EXPECT_EQ(FindNode(w.window.tv1.tree(), "B")->imageIndex(), 0);
    // C has a good program icon, but the loading never reached it.
    EXPECT_EQ(FindNode(w.window.tv1.tree(), "C")->imageIndex(), 0);
    // The caption and the gauge are set before the node's icon is read, so they name the node that
    // failed: B is the second of three, hence 66.
    EXPECT_EQ(w.status.events.back(), "B");
    EXPECT_EQ(w.gauge.values.back(), 66);
}

// Captions that would name a file outside the icon folder, or not a plain file in it.
const char* const kEscapingCaptions[] = {
    "..\\evil", "sub\\..\\..\\evil", "C:\\evil", "c:evil", "\\\\server\\share\\evil", "\\evil", "/evil", "../evil",
    "a:stream", ". .\\evil",
    // devices, in any folder, with any extension and with the dots and blanks that Windows trims
    "NUL", "con", "Aux.txt", "prn", "COM1", "com9", "LPT1", "Lpt9.tar.gz", "CONIN$", "conout$", "nul \\name", "nul. .",
    "Con .old", "sub\\COM3", "LPT2\\name"};

TEST(IconFileName, KeepsTheIconFolderToItself) {
    for (const char* caption : kEscapingCaptions)
        EXPECT_FALSE(StaysInIconFolder(caption)) << caption;
    // Near misses of the refused names. Three dots do not lead upwards, ".\" stays where it is,
    // and an empty caption names ".ico" in the folder itself. A device name counts only before the
    // first dot, so "name.nul" passes while "Lpt9.tar.gz" does not; COM0 and COM10 are not taken
    // as devices.
    for (const char* caption : {"name", "sub\\name", "sub/name", "a.b", "...name", "", ".\\name", "name.", "COM0",
                                "COM10", "LPT", "NULL", "AUX1", "name.nul", "Console", "CONIN"})
        EXPECT_TRUE(StaysInIconFolder(caption)) << caption;
}

TEST(LoadIco, ACaptionThatLeavesTheIconFolderHasNoIconFile) {
    for (const char* caption : kEscapingCaptions) {
        SCOPED_TRACE(caption);
        // The file at the joined path really exists, so looking there would show "evil" instead of
        // "std".
        IconWindow w({{caption, ""}}, {{kStandardIcon, IcoFile("std")}, {IconFileOf(caption), IcoFile("evil")}});
        PartsOf(w.window).refresh.Load2();
        EXPECT_EQ(w.window.pictureOf(caption), "std");
        // Prefixes are compared as text, and the joined path of even "..\evil" begins with the
        // icon folder. A test of it would raise this count to 2.
        EXPECT_EQ(w.iconFolderTests(), 1) << "only the standard icon";
        EXPECT_FALSE(w.disk.touched(IconFileOf(caption)));
    }
}

TEST(LoadIco, ACaptionWithASubfolderNamesAFileInIt) {
    IconWindow w({{"sub\\name", ""}}, {{IconFileOf("sub\\name"), IcoFile("sub")}});
    PartsOf(w.window).refresh.Load2();
    EXPECT_EQ(w.window.pictureOf("sub\\name"), "sub");
}

// One node for each source of a picture: A has its program's icon, B falls back to the standard
// icon and C has its own file.
struct SavedIcons : IconWindow {
    SavedIcons()
        : IconWindow(
              {{"A", "C:\\a.exe"}, {"B", ""}, {"C", ""}},
              {{kStandardIcon, IcoFile("std")}, {"C:\\a.exe", ProgramFile("a")}, {IconFileOf("C"), IcoFile("c")}}) {
        PartsOf(window).refresh.Load2();
        forget();
    }
    // Counts attempts: a write that the disk refuses is recorded as well.
    int iconWrites() const { return disk.callsOn("write", kIconFolder); }
};

// Messages are processed once for each node and before its write, so the hook sees 0 writes ahead
// of A, 1 ahead of B and 2 ahead of C.
TEST(SaveIcons, WritesEveryNodesPictureAfterLettingTheWindowPaint) {
    SavedIcons w;
    std::vector<int> writesBeforeMessages;
    w.host.whileProcessingMessages = [&] { writesBeforeMessages.push_back(w.iconWrites()); };
    PartsOf(w.window).iconSet.btnSaveIcoClick();

    EXPECT_EQ(writesBeforeMessages, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(w.disk.files[IconFileOf("A")], IcoFile("a"));
    // The fallback picture is written out as B's own file, just like a picture of its own.
    EXPECT_EQ(w.disk.files[IconFileOf("B")], IcoFile("std"));
    EXPECT_EQ(w.disk.files[IconFileOf("C")], IcoFile("c"));
    EXPECT_EQ(w.status.events, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(w.gauge.values, (std::vector<int>{33, 66, 100}));

    // From then on every computer shows the saved pictures, with or without the programs.
    w.disk.files.erase("C:\\a.exe");
    // With the program gone, A can get its picture only from the icon file just saved.
    PartsOf(w.window).refresh.Load2();
    EXPECT_EQ(w.window.pictureOf("A"), "a");
    EXPECT_EQ(w.window.pictureOf("B"), "std");
}

// Without the folder the write is tried and refused, which counts as one attempt. With an empty
// image list there is no picture to take, so the error comes before any write.
TEST(SaveIcons, StopsAtTheFirstNodeThatCannotBeWritten) {
    const struct {
        const char* name;
        std::function<void(SavedIcons&)> spoil;
        std::function<void(MenuWindow&)> save;
        int attemptedWrites;
    } cases[] = {
        {"no icon folder", [](SavedIcons& w) { w.disk.folders.erase("C:\\menu\\ico"); },
         [](MenuWindow& window) { EXPECT_THROW(PartsOf(window).iconSet.btnSaveIcoClick(), FileCreateError); }, 1},
        {"no picture in the list", [](SavedIcons& w) { w.window.il1->clear(); },
         [](MenuWindow& window) { EXPECT_THROW(PartsOf(window).iconSet.btnSaveIcoClick(), sys::IconError); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedIcons w;
        c.spoil(w);
        c.save(w.window);
        EXPECT_EQ(w.disk.files.count(IconFileOf("A")), 0u);
        EXPECT_EQ(w.iconWrites(), c.attemptedWrites);
        // Only A was announced, so B and C were not tried after the failure.
        EXPECT_EQ(w.status.events, std::vector<std::string>{"A"});
        // The saving that failed holds nothing back.
        PartsOf(w.window).refresh.Load2();
        // The menu file is looked at once, so the refresh ran at once instead of waiting for a
        // saving that is already over.
        EXPECT_EQ(w.disk.callsOn("file", kMenuFile), 1);
    }
}

// The caption is judged when its turn comes, not before the saving starts: A is already written
// and stays, the refused node ends the saving, and C gets no file.
TEST(SaveIcons, RefusesACaptionThatLeavesTheIconFolder) {
    for (const char* caption : kEscapingCaptions) {
        SCOPED_TRACE(caption);
        IconWindow w({{"A", ""}, {caption, ""}, {"C", ""}}, {{kStandardIcon, IcoFile("std")}});
        PartsOf(w.window).refresh.Load2();
        // Caught by hand because the text is checked too: it must end with the caption, so that
        // the user can find the item.
        try {
            PartsOf(w.window).iconSet.btnSaveIcoClick();
            ADD_FAILURE() << "saved";
        } catch (const IconNameError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Недопустимое имя файла иконки:"_cp) + caption);
        }
        EXPECT_EQ(w.disk.files[IconFileOf("A")], IcoFile("std"));
        EXPECT_FALSE(w.disk.touched(IconFileOf(caption)));
        // Looks with count, since the index operator would add an empty file for a missing path.
        EXPECT_EQ(w.disk.files.count(IconFileOf("C")), 0u);
    }
}

TEST(SaveIcons, WritesIntoASubfolderOfTheIconFolder) {
    IconWindow w({{"sub\\name", ""}}, {{kStandardIcon, IcoFile("std")}});
    // The memory disk refuses a write whose folder does not exist, though reading a file needs no
    // such entry.
    w.disk.folders.insert("C:\\menu\\ico\\sub");
    PartsOf(w.window).refresh.Load2();
    PartsOf(w.window).iconSet.btnSaveIcoClick();
    EXPECT_EQ(w.disk.files[IconFileOf("sub\\name")], IcoFile("std"));
}

// While the saving lets waiting messages run, a command that would reload, clear or edit the
// tree is kept back: the saving goes on over the very nodes it started with, and the command
// runs once it has ended.
TEST(SaveIcons, LocksTheTreeWhileItRuns) {
    // Each command must leave a trace that the last check accepts: a changed tree, a look at the
    // menu file, a dialog or form opened, or more icon writes than the three of one saving. Saving
    // again brings those from 3 to 6.
    const struct {
        const char* name;
        std::function<void(TestWindow&)> run;
    } commands[] = {
        {"refresh", [](TestWindow& w) { PartsOf(w).refresh.Load2(); }},
        {"change", [](TestWindow& w) { PartsOf(w).editing.btnChangeClick(); }},
        {"add", [](TestWindow& w) { PartsOf(w).editing.btnAddClick(); }},
        {"add child", [](TestWindow& w) { PartsOf(w).editing.btnaddChildClick(); }},
        {"delete", [](TestWindow& w) { PartsOf(w).editing.btnDeleteClick(); }},
        {"move down", [](TestWindow& w) { PartsOf(w).editing.btnDownClick(); }},
        {"read list", [](TestWindow& w) { PartsOf(w).legacyList.Load(); }},
        {"save icons again", [](TestWindow& w) { w.btnSaveIco.click(); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        SavedIcons w;
        // The middle node has a neighbour on either side, so moving it down really changes the
        // order.
        w.window.tv1.select(FindNode(w.window.tv1.tree(), "B"));
        w.disk.files["C:\\menu\\start.txt"] = "0\r\nL\r\n\r\n\r\n\r\n";
        int dialogs = 0;
        w.host.answerDialog = [&](ui::FileDialog& dialog) {
            ++dialogs;
            dialog.fileName = "C:\\menu\\start.txt";
            return true;
        };
        int modals = 0;
        bool ran = false;
        w.host.whileProcessingMessages = [&] {
            // The hook is called for every node. The flag is set before the command runs, so the
            // command is given once, ahead of the first write, even if it lets messages run
            // itself.
            if (!ran) {
                ran = true;
                command.run(w.window);
                // Checked as soon as the command returns, while the saving is still under way: it
                // has changed nothing, read nothing and opened nothing.
                EXPECT_EQ(Shape(w.window.tv1.tree()), "A,B,C");
                EXPECT_EQ(w.disk.callsOn("file", kMenuFile), 0);
                EXPECT_EQ(dialogs + modals, 0);
            }
        };
        w.host.insideModal = [&](ui::Form&) { ++modals; };
        w.window.btnSaveIco.click();
        // Without this, a saving that processed no messages would skip the checks inside the hook
        // unnoticed.
        EXPECT_TRUE(ran);
        EXPECT_TRUE(w.host.boxes.empty());
        // The command ran once the saving had ended.
        EXPECT_TRUE(Shape(w.window.tv1.tree()) != "A,B,C" || w.disk.callsOn("file", kMenuFile) > 0 ||
                    w.iconWrites() > 3 || dialogs + modals > 0);
    }
}

} // namespace
} // namespace kv::test
