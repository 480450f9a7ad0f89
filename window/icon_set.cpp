#include "icon_set.h"

#include "core/cp1251.h"
#include "icon_file_name.h"
#include "sys/dead_server_cache.h"
#include "sys/icons.h"

#include <map>
#include <string_view>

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

void IconSet::LoadIcoFrom(const IconSource& source, IconFiles* used) {
    if (const std::string* folder = std::get_if<std::string>(&source)) {
        ui::DeadServerCache& files = window_.services.files;
        const IconFileReader read = [&](const std::string& name, std::string& path) -> std::optional<std::string> {
            path.assign(*folder).append(name);
            if (!files.fileExists(path))
                return std::nullopt;
            // Read once, where the refresh waits for its file calls; the copy is written from it.
            return files.readFile(path);
        };
        loadWith({read, used});
        return;
    }
    std::map<std::string_view, const std::string*> kept;
    for (const IconFile& file : std::get<IconFiles>(source))
        kept.emplace(file.name, &file.content);
    const IconFileReader read = [&](const std::string& name, std::string& path) -> std::optional<std::string> {
        path = name;
        const auto found = kept.find(name);
        if (found == kept.end())
            return std::nullopt;
        return *found->second;
    };
    loadWith({read, used});
}

void IconSet::loadWith(const Reading& reading) {
    window_.stat1.setText(std::string("Загрузка иконок"_cp));
    // One path and one working icon serve every node of the run.
    std::string path;
    ui::Icon working;
    if (iconFile(reading, std::string("стандарт.ico"_cp), path, working))
        window_.il1.add(working);
    MenuTree& tree = window_.tv1.tree();
    WalkWithProgress(tree, window_.stat1, window_.g1, [&](MenuNode& node) {
        if (pictureOf(node, reading, path, working)) {
            const int index = window_.il1.add(working);
            tree.setImages(node, index, index);
        }
    });
    window_.stat1.setText({});
}

bool IconSet::iconFile(const Reading& reading, const std::string& name, std::string& path, ui::Icon& working) {
    std::optional<std::string> content = reading.read(name, path);
    if (!content)
        return false;
    working = window_.services.icons.decodeListIcon(*content, path, window_.il1.imageSize());
    if (reading.used)
        reading.used->push_back({name, std::move(*content)});
    return true;
}

// The node's own icon file, else the first icon of its program as the command names it (an
// environment reference is not resolved here, so such an item shows image 0).
bool IconSet::pictureOf(const MenuNode& node, const Reading& reading, std::string& path, ui::Icon& working) {
    const ui::SystemServices& services = window_.services;
    if (StaysInIconFolder(node.caption()) && iconFile(reading, node.caption() + ".ico", path, working))
        return true;
    const std::string& command = node.data().Command;
    if (command.empty() || !services.files.fileExists(command))
        return false;
    // A program on a share may take its time to give its icon, like any file there.
    ui::ProgramIcon program =
        services.files.waiter().run(services.icons, &ui::IconSystem::firstIconOf, command, window_.il1.imageSize());
    if (program.kind != ui::ProgramIconKind::Icon)
        return false;
    working = std::move(program.icon);
    return true;
}

void IconSet::setImageSize(int pixels) {
    if (window_.il1.imageSize() == pixels)
        return;
    window_.il1.setImageSize(pixels);
    // The tree measures its items by its pictures when it is given them.
    window_.tv1.setImages(&window_.il1);
}

void IconSet::btnSaveIcoClick() {
    // Given during a refresh, the saving waits for the refresh to end.
    if (window_.treeLock.keepsBack([this] { btnSaveIcoClick(); }))
        return;
    window_.treeLock.runThenKeptCommands(window_.application, [this] { save(); });
}

void IconSet::save() {
    // The walk lets waiting messages run before each node; the commands they may bring that
    // would change the tree are kept back until it ends.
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
