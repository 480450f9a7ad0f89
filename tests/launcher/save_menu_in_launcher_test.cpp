// Saving the menu file from the launcher's setup mode over the file that the configurator wrote.

#include "launcher_rig.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

// The configurator's file for the root group Tools holding Editor, followed by the root item Mail.
const std::string kConfiguratorFile =
    "[0]\r\nname=Tools\r\ncommand=\r\nparametr=\r\npathCheck=\r\nparentIndex=-1\r\n\r\n"
    "[1]\r\nname=Editor\r\ncommand=%SystemRoot%\\notepad.exe\r\nparametr=\r\n"
    "pathCheck=\r\nparentIndex=0\r\n\r\n"
    "[2]\r\nname=Mail\r\ncommand=D:\\Mail\\mail.exe\r\nparametr=/check\r\n"
    "pathCheck=D:\\Mail\r\nparentIndex=-1\r\n\r\n"
    "[GLOBAL]\r\nCount=3\r\nUpdateInterval=10\r\nIco=kvilon.ico\r\n\r\n";

TEST(LauncherSaveMenu, WritesOnlyTheItemsAndCountOverTheConfiguratorsFile) {
    Launcher l;
    l.disk.files[kMenuFile] = kConfiguratorFile;
    l.start();
    l.form.btnV.click();
    std::string proposed;
    std::string folder;
    l.host.answerDialog = [&](ui::FileDialog& dialog) {
        proposed = dialog.fileName;
        folder = dialog.initialDir;
        dialog.fileName = kMenuFile;
        return true;
    };

    l.form.btnSave2.click();
    EXPECT_EQ(proposed, "menu.ini");
    EXPECT_EQ(folder, kMenuPath);
    EXPECT_EQ(l.disk.files[kMenuFile], kConfiguratorFile);

    // Without Mail: the count shrinks, the section left from the longer menu stays, and the
    // configurator's keys stay as they were.
    l.form.tv1.select(FindNode(l.form.tv1.tree(), "Mail"));
    l.form.btnDelete.click();
    l.form.btnSave2.click();
    std::string shrunk = kConfiguratorFile;
    shrunk.replace(shrunk.find("Count=3"), 7, "Count=2");
    EXPECT_EQ(l.disk.files[kMenuFile], shrunk);
    EXPECT_TRUE(l.host.boxes.empty());
}

} // namespace
} // namespace kv::test
