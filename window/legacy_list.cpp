#include "legacy_list.h"

#include "core/cp1251.h"
#include "core/list_file.h"
#include "core/text_lines.h"
#include "core/tree_update.h"

#include <exception>

namespace kv {
LegacyList::LegacyList(ui::TreeView& tv1, ui::StatusBar& stat1, ui::Application& app, FileSystem& files,
                       const std::string& menuPath, ui::FileDialog& dlgSave1, ui::FileDialog& dlgOpen1,
                       std::function<void()> clearMenuTree, std::function<void()> loadIcons,
                       std::function<bool()> treeLocked)
    : tv1_(tv1), stat1_(stat1), app_(app), files_(files), menuPath_(menuPath), dlgSave1_(dlgSave1),
      dlgOpen1_(dlgOpen1), clearMenuTree_(std::move(clearMenuTree)), loadIcons_(std::move(loadIcons)),
      treeLocked_(std::move(treeLocked)) {}

void LegacyList::proposeStartFile(ui::FileDialog& dialog) const {
    dialog.fileName = "start.txt";
    dialog.initialDir = menuPath_;
}

void LegacyList::Save() {
    proposeStartFile(dlgSave1_);
    if (!dlgSave1_.execute())
        return;
    std::vector<std::string> lines;
    SaveNodesToList(lines, tv1_.tree().firstNode());
    files_.replaceFile(dlgSave1_.fileName, JoinLines(lines));
}

void LegacyList::Load() {
    if (treeLocked_())
        return;
    proposeStartFile(dlgOpen1_);
    if (!dlgOpen1_.execute())
        return;
    stat1_.setColor(ui::Color::ButtonFace());
    const std::string fileName = dlgOpen1_.fileName;
    std::vector<std::string> lines;
    try {
        lines = SplitLines(files_.readFile(fileName));
    } catch (const std::exception&) {
        // Nothing has been touched yet: the tree on screen stays usable.
        app_.showMessage(std::string("Ошибка чтения файла:"_cp) + fileName);
        return;
    }
    clearMenuTree_();
    readEntries(lines);
    loadIcons_();
    stat1_.setText({});
}

void LegacyList::readEntries(const std::vector<std::string>& lines) {
    TreeUpdate update(tv1_.tree());
    ReadListEntries(lines, tv1_.tree(), [this](const std::string& name) { stat1_.setText(name); });
}

} // namespace kv
