#include "legacy_list.h"

#include "core/cp1251.h"
#include "core/list_file.h"
#include "core/text_encoding.h"
#include "core/text_lines.h"
#include "core/tree_update.h"
#include "sys/dead_server_cache.h"

#include <exception>

namespace kv {

// Called before each showing, so a name picked earlier in the same dialog is not proposed again.
void LegacyList::proposeStartFile(ui::FileDialog& dialog) const {
    dialog.fileName = "start.txt";
    dialog.initialDir = window_.settings.MenuPath;
}

void LegacyList::Save() {
    ui::FileDialog& dlgSave1 = window_.dlgSave1;
    proposeStartFile(dlgSave1);
    if (!dlgSave1.execute())
        return;
    std::vector<std::string> lines;
    SaveNodesToList(lines, window_.tv1.tree().firstNode());
    window_.services.files.replaceFile(dlgSave1.fileName, JoinLines(lines));
}

void LegacyList::Load() {
    if (window_.treeLock.keepsBack([this] { Load(); }))
        return;
    ui::FileDialog& dlgOpen1 = window_.dlgOpen1;
    proposeStartFile(dlgOpen1);
    if (!dlgOpen1.execute())
        return;
    window_.stat1.setColor(ui::Color::ButtonFace());
    const std::string fileName = dlgOpen1.fileName;
    std::vector<std::string> lines;
    try {
        lines = SplitLines(DecodeFileText(window_.services.files.readFile(fileName)).text);
    } catch (const std::exception&) {
        // Nothing has been touched yet: the tree on screen stays usable.
        window_.application.showMessage(std::string("Ошибка чтения файла:"_cp) + fileName);
        return;
    }
    rebuild_.ClearMenuTree();
    readEntries(lines);
    rebuild_.LoadIco();
    window_.stat1.setText({});
}

// The update object lives as long as this function, also when an entry throws, so it is gone
// before Load asks for the icons.
void LegacyList::readEntries(const std::vector<std::string>& lines) {
    MenuTree& tree = window_.tv1.tree();
    TreeUpdate update(tree);
    ReadListEntries(lines, tree, [this](const std::string& name) { window_.stat1.setText(name); });
}

} // namespace kv
