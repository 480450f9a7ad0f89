#pragma once
// The buttons of the older list form "start.txt": write the tree into a list the user chooses,
// and replace the tree by the content of one.

#include "core/file_system.h"
#include "ui/application.h"
#include "ui/file_dialog.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"

#include <functional>
#include <string>

namespace kv {

class LegacyList {
public:
    // `menuPath` is the window's menu folder and outlives this object. `clearMenuTree` and
    // `loadIcons` are the window's own steps for emptying the tree with its pictures and for
    // giving the nodes their icons. `treeLocked` is true while the icon files are being written,
    // when the tree must not be replaced.
    LegacyList(ui::TreeView& tv1, ui::StatusBar& stat1, ui::Application& app, FileSystem& files,
               const std::string& menuPath, ui::FileDialog& dlgSave1, ui::FileDialog& dlgOpen1,
               std::function<void()> clearMenuTree, std::function<void()> loadIcons,
               std::function<bool()> treeLocked);

    // A file that cannot be written raises FileCreateError for the default error report.
    void Save();
    // A file that cannot be read is reported in a message and leaves the tree as it was. A bad
    // entry raises its error for the default error report; the entries before it stay.
    void Load();

private:
    void proposeStartFile(ui::FileDialog& dialog) const;
    void readEntries(const std::vector<std::string>& lines);

    ui::TreeView& tv1_;
    ui::StatusBar& stat1_;
    ui::Application& app_;
    FileSystem& files_;
    const std::string& menuPath_;
    ui::FileDialog& dlgSave1_;
    ui::FileDialog& dlgOpen1_;
    std::function<void()> clearMenuTree_;
    std::function<void()> loadIcons_;
    std::function<bool()> treeLocked_;
};

} // namespace kv
