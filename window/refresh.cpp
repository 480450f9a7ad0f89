#include "refresh.h"

#include "core/availability.h"
#include "core/cp1251.h"
#include "core/menu_file.h"
#include "core/tree_update.h"
#include "sys/dead_server_cache.h"

namespace kv {

MenuRefresh::MenuRefresh(MenuContext& window, MenuProgram& program, IconSet& icons)
    : window_(window), program_(program), icons_(icons) {}

void MenuRefresh::Load2() {
    // A timer tick inside a message box of a running refresh must not release the tree that
    // the refresh is still walking, nor may the icon saving or the item editor meet a new one.
    if (window_.treeLock.locked())
        return;
    const ScopedFlag running = window_.treeLock.hold();
    ui::DeadServerCache& files = window_.services.files;
    files.reset();
    // The calls wait for their answers off the window's thread, which goes on painting, moving,
    // hiding to the tray and answering the tray icon; the commands that would change the tree
    // meanwhile are refused by the lock held above.
    ui::Application& app = window_.application;
    const ui::CallWaiter::Session waiting =
        files.waiter().waitWith({[&app] { app.processMessages(); }, [&app] { return app.terminated(); }});
    try {
        rebuild();
    } catch (const CallAbandoned&) {
        // The program ends; what the tree holds no longer matters.
    }
}

void MenuRefresh::rebuild() {
    std::optional<IniImage> menu = openMenuFile(program_.menuFilePath());
    if (!menu)
        return;
    MenuTree& tree = window_.tv1.tree();
    TreeUpdate update(tree);
    program_.readGlobals(*menu);
    ClearMenuTree();
    ReadMenuItems(*menu, tree, [this](const std::string& name) { window_.stat1.setText(name); });
    menu.reset();
    if (!window_.SetupMode) {
        window_.stat1.setText(std::string("Контроль пустых"_cp));
        ui::Application& app = window_.application;
        const MessageSink message = [&app](const std::string& text) { app.showMessage(text); };
        PruneUnavailable(tree, tree.firstNode(), {window_.services.files, window_.environment, message});
    }
    LoadIco();
}

void MenuRefresh::ClearMenuTree() {
    // The tree goes first, so that no node on screen is left pointing at a picture that is gone.
    window_.tv1.tree().clear();
    window_.il1.clear();
}

std::optional<IniImage> MenuRefresh::openMenuFile(const std::string& path) {
    bool reachable = false;
    try {
        reachable = window_.services.files.fileExists(path);
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        window_.application.showMessage(std::string("Ошибка проверки пути к файлу на доступность:"_cp) + path);
        return std::nullopt;
    }
    ui::StatusBar& stat1 = window_.stat1;
    if (!reachable) {
        // The last menu that could be read stays on screen.
        stat1.setColor(ui::Color::Fixed(255, 0, 0));
        stat1.setText(std::string("Файл:"_cp) + path + std::string(" Не доступен"_cp));
        return std::nullopt;
    }
    stat1.setColor(ui::Color::ButtonFace());
    try {
        return IniImage(window_.services.files.readFile(path));
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        window_.application.showMessage(std::string("Ошибка чтения файла:"_cp) + path);
        return std::nullopt;
    }
}

} // namespace kv
