#include "icon_set.h"

#include "core/cp1251.h"
#include "icon_file_name.h"
#include "sys/dead_server_cache.h"
#include "sys/icons.h"

#include <exception>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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

namespace {

bool InASubfolder(std::string_view name) {
    return name.find_first_of("\\/") != std::string_view::npos;
}

// The icon files of an icon folder as one loading asks for them: the folder is listed once, at
// the first file asked for, and a name that the listing has not costs no question; a name in a
// subfolder of it, and every name when the folder cannot be listed, is tested on its own.
class IconFolderFiles {
public:
    IconFolderFiles(sys::DeadServerCache& files, const std::string& folder, KeptIconFiles* kept)
        : files_(files), folder_(folder), kept_(kept) {}

    struct Found {
        std::string path;
        std::string content;
        std::optional<FileStamp> stamp;
    };
    std::optional<Found> read(const std::string& name) {
        if (!asked_) {
            asked_ = true;
            if (std::optional<std::vector<ListedFile>> files = files_.listFiles(folder_)) {
                listed_.emplace();
                for (ListedFile& file : *files)
                    listed_->emplace(FoldedText(file.name), std::move(file));
            }
        }
        if (!listed_ || InASubfolder(name)) {
            std::string path = folder_ + name;
            if (!files_.fileExists(path))
                return std::nullopt;
            std::string content = files_.readFile(path);
            return Found{std::move(path), std::move(content), std::nullopt};
        }
        const auto found = listed_->find(FoldedText(name));
        if (found == listed_->end())
            return std::nullopt;
        const ListedFile& file = found->second;
        std::string path = folder_ + file.name;
        // The local copy of a file that is as it was copied spares the share its reading.
        if (kept_)
            if (std::optional<std::string> content = kept_->unchanged(name, file.stamp))
                return Found{std::move(path), std::move(*content), file.stamp};
        std::string content = files_.readFile(path);
        return Found{std::move(path), std::move(content), file.stamp};
    }

private:
    sys::DeadServerCache& files_;
    const std::string& folder_;
    KeptIconFiles* kept_;
    bool asked_ = false;
    // By the folded name; none when the folder could not be listed.
    std::optional<std::unordered_map<std::string, ListedFile>> listed_;
};

} // namespace

// What the pictures of a loading need, read in one piece: each icon file and each program's icon
// once, and for the standard icon and each node in pre-order what it shows, up to the error that
// ended the reading, if one did.
struct IconSet::Gathered {
    using File = std::pair<const std::string, std::optional<ReadIcon>>;
    struct Picture {
        const File* file = nullptr;
        const sys::Icon* program = nullptr;
    };
    // By name, none for a name without a file.
    std::map<std::string, std::optional<ReadIcon>> files;
    // The icon files in the order in which they were first used.
    std::vector<File*> used;
    // By the command as it is written.
    std::map<std::string, sys::Icon> programs;
    Picture standard;
    std::vector<Picture> nodes;
    // The error of the step after the last one gathered: the standard icon's when `nodes` is
    // empty and `standardRead` is false, else the node's after the last of `nodes`.
    std::exception_ptr error;
    bool standardRead = false;
};

void IconSet::LoadIcoFrom(const IconSource& source, IconFiles* used, KeptIconFiles* kept) {
    if (const std::string* folder = std::get_if<std::string>(&source)) {
        IconFolderFiles files(window_.services.files, *folder, kept);
        loadWith(
            [&files](const std::string& name) -> std::optional<ReadIcon> {
                std::optional<IconFolderFiles::Found> found = files.read(name);
                if (!found)
                    return std::nullopt;
                return ReadIcon{std::move(found->path), std::move(found->content), found->stamp};
            },
            used);
        return;
    }
    std::map<std::string_view, const std::string*> copied;
    for (const IconFile& file : std::get<IconFiles>(source))
        copied.emplace(file.name, &file.content);
    loadWith(
        [&copied](const std::string& name) -> std::optional<ReadIcon> {
            const auto found = copied.find(name);
            if (found == copied.end())
                return std::nullopt;
            return ReadIcon{name, *found->second, std::nullopt};
        },
        used);
}

IconSet::Gathered IconSet::gather(const IconFileReader& read, int pixels) {
    Gathered gathered;
    const sys::SystemServices& services = window_.services;
    const auto file = [&](const std::string& name) -> const Gathered::File* {
        auto [known, added] = gathered.files.try_emplace(name);
        if (added) {
            known->second = read(name);
            if (known->second)
                gathered.used.push_back(&*known);
        }
        return known->second ? &*known : nullptr;
    };
    // The node's own icon file, else the first icon of its program as the command names it (an
    // environment reference is not resolved here, so such an item shows image 0).
    const auto pictureOf = [&](const MenuNode& node) {
        Gathered::Picture picture;
        if (StaysInIconFolder(node.caption()))
            picture.file = file(node.caption() + ".ico");
        const std::string& command = node.data().Command;
        if (picture.file || command.empty() || !services.files.fileExists(command))
            return picture;
        auto [known, added] = gathered.programs.try_emplace(command);
        if (added) {
            // A program on a share may take its time to give its icon, like any file there.
            sys::ProgramIcon program =
                services.files.waiter().run(services.icons, &sys::IconSystem::firstIconOf, command, pixels);
            if (program.kind == sys::ProgramIconKind::Icon)
                known->second = std::move(program.icon);
        }
        if (!known->second.empty())
            picture.program = &known->second;
        return picture;
    };
    try {
        gathered.standard.file = file(std::string("стандарт.ico"_cp));
        gathered.standardRead = true;
        for (const MenuNode* node = window_.tv1.tree().firstNode(); node; node = node->next())
            gathered.nodes.push_back(pictureOf(*node));
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        gathered.error = std::current_exception();
    }
    return gathered;
}

void IconSet::loadWith(const IconFileReader& read, IconFiles* used) {
    window_.stat1.setText(std::string("Загрузка иконок"_cp));
    // The reading, which may wait for the share, is one piece for the refresh's worker: a menu of
    // many items costs one hand-off. The pictures are made and shown here.
    // The size is taken once, for the worker's extraction too; should the window move to a screen
    // of another density meanwhile, the image list makes what it is given at its new size.
    const int pixels = window_.il1.imageSize();
    Gathered gathered;
    window_.services.files.waiter().runWhole([&] { gathered = gather(read, pixels); });
    // Each icon file is decoded once, for every node that shows it.
    std::map<const Gathered::File*, sys::Icon> decoded;
    const auto pictureOf = [&](const Gathered::Picture& picture) -> sys::Icon {
        if (!picture.file)
            return picture.program ? *picture.program : sys::Icon();
        auto [known, added] = decoded.try_emplace(picture.file);
        if (added) {
            const ReadIcon& icon = *picture.file->second;
            known->second = window_.services.icons.decodeListIcon(icon.content, icon.path, pixels);
        }
        return known->second;
    };
    if (!gathered.standardRead)
        std::rethrow_exception(gathered.error);
    if (gathered.standard.file)
        window_.il1.add(pictureOf(gathered.standard));
    MenuTree& tree = window_.tv1.tree();
    std::size_t at = 0;
    sys::CallWaiter& waiter = window_.services.files.waiter();
    WalkWithProgress(tree, window_.stat1, window_.g1, [&](MenuNode& node) {
        waiter.letMessagesRunNowAndThen();
        if (at == gathered.nodes.size())
            std::rethrow_exception(gathered.error);
        const sys::Icon picture = pictureOf(gathered.nodes[at++]);
        if (!picture.empty()) {
            const int index = window_.il1.add(picture);
            tree.setImages(node, index, index);
        }
    });
    if (used)
        for (Gathered::File* file : gathered.used)
            if (decoded.contains(file))
                used->push_back({file->first, std::move(file->second->content), file->second->stamp});
    window_.stat1.setText({});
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
    sys::Icon working;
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
