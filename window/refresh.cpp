// The refresh: the menu file read again into the tree, pruned outside setup mode, with icons.
#include "main_window.h"

#include "core/availability.h"
#include "core/cp1251.h"
#include "core/menu_file.h"
#include "core/scoped_flag.h"
#include "core/tree_update.h"
#include "icon_file_name.h"
#include "ui/dead_server_cache.h"

namespace kv {

void MenuWindow::Load2() {
    // A timer tick inside a message box of a running refresh must not release the tree that
    // the refresh is still walking, nor may the icon saving meet a new one.
    if (treeLocked())
        return;
    ScopedFlag running(refreshing_);
    services_.files.reset();

    std::optional<IniImage> menu = openMenuFile(menuFilePath());
    if (!menu)
        return;
    MenuTree& tree = tv1.tree();
    TreeUpdate update(tree);
    readGlobals(*menu);
    ClearMenuTree();
    ReadMenuItems(*menu, tree, [this](const std::string& name) { stat1.setText(name); });
    menu.reset();
    if (!SetupMode) {
        stat1.setText(std::string("Контроль пустых"_cp));
        const MessageSink message = [this](const std::string& text) { application().showMessage(text); };
        PruneUnavailable(tree, tree.firstNode(), {services_.files, environment_, message});
    }
    LoadIco();
}

std::optional<IniImage> MenuWindow::openMenuFile(const std::string& path) {
    bool reachable = false;
    try {
        // Windows answers for a device name as for a file, and reading a device may never end.
        reachable = !NamesADevice(path) && services_.files.fileExists(path);
    } catch (...) {
        application().showMessage(std::string("Ошибка проверки пути к файлу на доступность:"_cp) + path);
        return std::nullopt;
    }
    if (!reachable) {
        // The last menu that could be read stays on screen.
        stat1.setColor(ui::Color::Fixed(255, 0, 0));
        stat1.setText(std::string("Файл:"_cp) + path + std::string(" Не доступен"_cp));
        return std::nullopt;
    }
    stat1.setColor(ui::Color::ButtonFace());
    try {
        return IniImage(services_.files.readFile(path));
    } catch (...) {
        application().showMessage(std::string("Ошибка чтения файла:"_cp) + path);
        return std::nullopt;
    }
}

} // namespace kv
