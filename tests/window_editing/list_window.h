#pragma once
// The test window with the list buttons, over a menu folder of its own that goes with the test.

#include "core/file_system.h"
#include "test_form.h"
#include "ui/file_dialog.h"
#include "window/legacy_list.h"

#include <filesystem>
#include <string>

namespace kv::test {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    // The folder as the menu's texts name it.
    std::string path() const { return path_.string(); }
    bool empty() const { return std::filesystem::is_empty(path_); }

private:
    std::filesystem::path path_;
};

struct ListWindow : TestForm {
    TemporaryFolder folder;
    StdFileSystem files;
    const std::string menuPath = folder.path();
    ui::FileDialog dlgSave1{app, ui::FileDialog::Kind::Save};
    ui::FileDialog dlgOpen1{app, ui::FileDialog::Kind::Open};
    int treeClears = 0;
    int iconLoads = 0;
    // What loadIcons met: the tree still in an update, and how many nodes it had.
    bool updatingAtIconLoad = false;
    std::size_t countAtIconLoad = 0;
    LegacyList list{tv1, stat1, app, files, menuPath, dlgSave1, dlgOpen1,
                    [this] {
                        ++treeClears;
                        tv1.tree().clear();
                    },
                    [this] {
                        ++iconLoads;
                        updatingAtIconLoad = tv1.tree().updating();
                        countAtIconLoad = tv1.tree().count();
                    },
                    [this] { return treeLocked; }};

    // Confirms every file dialog with this file of the menu folder.
    void chooseFile(const std::string& name) {
        host.answerDialog = [this, name](ui::FileDialog& dialog) {
            dialog.fileName = menuPath + "\\" + name;
            return true;
        };
    }
};

} // namespace kv::test
