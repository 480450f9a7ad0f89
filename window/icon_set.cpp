// The icon set: every node's picture loaded from its icon file, its program or the standard
// icon, and the pictures written back as icon files.
#include "main_window.h"

#include "core/cp1251.h"
#include "icon_file_name.h"
#include "core/scoped_flag.h"
#include "ui/dead_server_cache.h"
#include "ui/icons.h"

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

void MenuWindow::LoadIco() {
    stat1.setText(std::string("Загрузка иконок"_cp));
    const std::string iconFolder = IconFolderOf(MenuPath());
    // One path and one working icon serve every node of the run.
    std::string path = iconFolder + std::string("стандарт.ico"_cp);
    ui::Icon working;
    if (services_.files.fileExists(path)) {
        working = services_.icons.loadFile(path, ui::kSmallIconPixels);
        il1->add(working);
    }
    WalkWithProgress(tv1.tree(), stat1, g1, [&](MenuNode& node) {
        if (pictureOf(node, iconFolder, path, working)) {
            const int index = il1->add(working);
            tv1.tree().setImages(node, index, index);
        }
    });
    stat1.setText({});
}

// The node's own icon file, else the first icon of its program as the command names it (an
// environment reference is not resolved here, so such an item shows image 0).
bool MenuWindow::pictureOf(const MenuNode& node, const std::string& iconFolder, std::string& path, ui::Icon& working) {
    if (StaysInIconFolder(node.caption())) {
        ComposeIconPath(path, iconFolder, node.caption());
        if (services_.files.fileExists(path)) {
            working = services_.icons.loadFile(path, ui::kSmallIconPixels);
            return true;
        }
    }
    const std::string& command = node.data().Command;
    if (command.empty() || NamesADevice(command) || !services_.files.fileExists(command))
        return false;
    ui::ProgramIcon program = services_.icons.firstIconOf(command);
    if (program.kind != ui::ProgramIconKind::Icon)
        return false;
    working = std::move(program.icon);
    return true;
}

void MenuWindow::btnSaveIcoClick() {
    if (treeLocked())
        return;
    // The walk lets waiting messages run before each node; the commands they may bring that
    // would change the tree are refused until it ends.
    ScopedFlag saving(savingIcons_);
    const std::string iconFolder = IconFolderOf(MenuPath());
    std::string path;
    ui::Icon working;
    WalkWithProgress(tv1.tree(), stat1, g1, [&](const MenuNode& node) {
        application().processMessages();
        // A caption may have been edited in place meanwhile: the file takes the caption as it is now.
        if (!StaysInIconFolder(node.caption()))
            throw InvalidIconName(node.caption());
        working = il1->iconAt(node.imageIndex());
        ComposeIconPath(path, iconFolder, node.caption());
        services_.icons.saveFile(working, path);
    });
}

} // namespace kv
