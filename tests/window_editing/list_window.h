#pragma once
// The test window with the list buttons, over a menu folder of its own that goes with the test.

#include "test_form.h"
#include "window/legacy_list.h"
#include "window/tree_rebuild.h"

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

struct ListWindow : TestForm, TreeRebuild {
    ListWindow() { settings.MenuPath = menuPath; }

    void ClearMenuTree() override {
        ++treeClears;
        tv1.tree().clear();
    }
    void LoadIco() override {
        ++iconLoads;
        updatingAtIconLoad = tv1.tree().updating();
        countAtIconLoad = tv1.tree().count();
    }

    TemporaryFolder folder;
    const std::string menuPath = folder.path();
    int treeClears = 0;
    int iconLoads = 0;
    // What LoadIco met: the tree still in an update, and how many nodes it had.
    bool updatingAtIconLoad = false;
    std::size_t countAtIconLoad = 0;
    LegacyList list{context, *this};

    // Confirms every file dialog with this file of the menu folder.
    void chooseFile(const std::string& name) {
        host.answerDialog = [this, name](ui::FileDialog& dialog) {
            dialog.fileName = menuPath + "\\" + name;
            return true;
        };
    }
};

} // namespace kv::test
