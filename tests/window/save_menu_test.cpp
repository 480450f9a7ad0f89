// Saving the menu file through the save dialog.

#include "core/ini_image.h"
#include "test_window.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

TEST(SaveMenu, ProposesTheProgramsFileInTheMenuFolderAndWritesNothingWhenCancelled) {
    OpenWindow w({Item{"A", ""}});
    const std::string before = w.disk.files[kMenuFile];
    std::string proposed;
    std::string folder;
    w.host.answerDialog = [&](ui::FileDialog& dialog) {
        proposed = dialog.fileName;
        folder = dialog.initialDir;
        return false;
    };
    w.forget();
    PartsOf(w.window).menuSave.Save2();
    EXPECT_EQ(proposed, "proposed.ini");
    EXPECT_EQ(folder, kMenuPath);
    EXPECT_EQ(w.disk.callsOn("write", ""), 0);
    EXPECT_EQ(w.disk.files[kMenuFile], before);
}

TEST(SaveMenu, WritesTheTreeAndTheProgramsGlobalsIntoTheChosenFile) {
    OpenWindow w({{"Tools", ""}, {"Editor", "C:\\e.exe", 0, "/a", "C:\\check"}}, true);
    w.window.globalsWriter = [](IniImage& menu) { menu.writeString("GLOBAL", "Ico", "own.ico"); };
    w.host.answerDialog = [](ui::FileDialog& dialog) {
        dialog.fileName = "C:\\menu\\copy.ini";
        return true;
    };
    PartsOf(w.window).menuSave.Save2();
    const IniImage saved(w.disk.files.at("C:\\menu\\copy.ini"));
    EXPECT_EQ(saved.readInteger("GLOBAL", "Count", -1), 2);
    EXPECT_EQ(saved.readString("GLOBAL", "Ico", ""), "own.ico");
    EXPECT_EQ(saved.readString("1", "name", ""), "Editor");
    EXPECT_EQ(saved.readString("1", "parentIndex", ""), "0");
}

// A server that did not answer during the last refresh may answer the save: the save must see
// the file that is there, or it would write a new one over the keys that the old one keeps.
TEST(SaveMenu, AsksAServerAgainThatDidNotAnswerTheLastRefresh) {
    OpenWindow w;
    const std::string menuFile = "\\\\srv\\menu\\menu.ini";
    w.disk.files["C:\\kvilon\\start.ini"] = "[main]\r\nMenuPath=\\\\srv\\menu\r\n";
    w.disk.folders.insert("\\\\srv\\menu");
    w.disk.files[menuFile] = "[GLOBAL]\r\nCount=0\r\nUpdateInterval=15\r\nIco=own.ico\r\n";
    w.disk.downServers = {"\\\\srv"};
    TestWindow window(w);
    window.create();
    ASSERT_EQ(window.stat1.color(), ui::Color::Fixed(255, 0, 0));

    w.disk.downServers.clear();
    w.host.answerDialog = [&](ui::FileDialog& dialog) {
        dialog.fileName = menuFile;
        return true;
    };
    PartsOf(window).menuSave.Save2();
    const IniImage saved(w.disk.files.at(menuFile));
    EXPECT_EQ(saved.readInteger("GLOBAL", "UpdateInterval", -1), 15);
    EXPECT_EQ(saved.readString("GLOBAL", "Ico", ""), "own.ico");
}

} // namespace
} // namespace kv::test
