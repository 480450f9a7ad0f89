#include "icon_set.h"

#include "core/cp1251.h"
#include "icon_file_name.h"
#include "sys/dead_server_cache.h"
#include "sys/icons.h"

namespace kv {
namespace {

// Walks the tree in pre-order, showing each node's caption and, in the gauge, the share of the
// nodes reached so far in whole percent (the multiplication first: 33, 66, 100 for three).
template <class Step> void WalkWithProgress(MenuTree& tree, ui::StatusBar& stat1, ui::Gauge& g1, Step&& step) {
    const std::size_t total = tree.count();
    std::size_t counter = 0;
    for (MenuNode* node = tree.firstNode(); node; node = node->next()) {
        ++counter;
        stat1.setText(node->caption());
        g1.setProgress(static_cast<int>(counter * 100 / total));
        step(*node);
    }
}

void ComposeIconPath(std::string& path, const std::string& iconFolder, const std::string& caption) {
    path.assign(iconFolder).append(caption).append(".ico");
}

} // namespace

void IconSet::LoadIcoFrom(const std::string& iconFolder) {
    const ui::SystemServices& services = window_.services;
    window_.stat1.setText(std::string("Загрузка иконок"_cp));
    used_.clear();
    // One path and one working icon serve every node of the run.
    const std::string standard = std::string("стандарт.ico"_cp);
    std::string path = iconFolder + standard;
    ui::Icon working;
    if (services.files.fileExists(path)) {
        working = loadIconFile(path);
        window_.il1.add(working);
        used_.push_back(standard);
    }
    MenuTree& tree = window_.tv1.tree();
    WalkWithProgress(tree, window_.stat1, window_.g1, [&](MenuNode& node) {
        if (pictureOf(node, iconFolder, path, working)) {
            const int index = window_.il1.add(working);
            tree.setImages(node, index, index);
        }
    });
    window_.stat1.setText({});
}

// The node's own icon file, else the first icon of its program as the command names it (an
// environment reference is not resolved here, so such an item shows image 0).
bool IconSet::pictureOf(const MenuNode& node, const std::string& iconFolder, std::string& path, ui::Icon& working) {
    const ui::SystemServices& services = window_.services;
    if (StaysInIconFolder(node.caption())) {
        ComposeIconPath(path, iconFolder, node.caption());
        if (services.files.fileExists(path)) {
            working = loadIconFile(path);
            used_.push_back(path.substr(iconFolder.size()));
            return true;
        }
    }
    const std::string& command = node.data().Command;
    if (command.empty() || !services.files.fileExists(command))
        return false;
    // A program on a share may take its time to give its icon, like any file there.
    ui::ProgramIcon program = services.files.waiter().run(services.icons, &ui::IconSystem::firstIconOf, command);
    if (program.kind != ui::ProgramIconKind::Icon)
        return false;
    working = std::move(program.icon);
    return true;
}

ui::Icon IconSet::loadIconFile(const std::string& path) {
    const ui::SystemServices& services = window_.services;
    return services.files.waiter().run(services.icons, &ui::IconSystem::loadListIcon, path);
}

void IconSet::btnSaveIcoClick() {
    if (window_.treeLock.locked())
        return;
    // The walk lets waiting messages run before each node; the commands they may bring that
    // would change the tree are refused until it ends.
    const ScopedFlag saving = window_.treeLock.hold();
    const std::string iconFolder = IconFolderOf(window_.settings.MenuPath);
    std::string path;
    ui::Icon working;
    WalkWithProgress(window_.tv1.tree(), window_.stat1, window_.g1, [&](const MenuNode& node) {
        window_.application.processMessages();
        if (!StaysInIconFolder(node.caption()))
            throw InvalidIconName(node.caption());
        working = window_.il1.iconAt(node.imageIndex());
        ComposeIconPath(path, iconFolder, node.caption());
        window_.services.icons.saveFile(working, path);
    });
}

} // namespace kv
