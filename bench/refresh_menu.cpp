/*
 * Lays out a menu folder on disk and works out beforehand what a refresh of it must give. One
 * generated tree drives it all: the menu text, the program files, the count of nodes kept and the
 * icon files. The programs are written where RefreshMenuVariable leads, so a launcher has to be
 * given the same lookup to find them.
 */
#include "refresh_menu.h"

#include "generated_menu.h"

#include "core/cp1251.h"
#include "core/expand.h"
#include "core/ini_image.h"
#include "core/settings.h"
#include "sys/ico_format.h"
#include "window/icon_file_name.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

namespace kv::bench {
namespace {

constexpr std::size_t kItemsPerIconFile = 10;

void MakeFolder(const std::string& folder) {
    std::filesystem::create_directories(NativePath(folder));
}

bool OnServer(const std::string& command) {
    return command.starts_with("\\\\");
}

// A picture of its own for every number, with a transparent border, so that no two icon files
// are alike.
std::string IcoFileNumber(std::size_t number) {
    sys::IconPicture picture;
    const auto side = static_cast<std::size_t>(picture.side);
    for (std::size_t i = 0; i < picture.pixels(); ++i) {
        const std::size_t row = i / side;
        const std::size_t column = i % side;
        picture.transparent[i] = row == 0 || column == 0 || row == side - 1 || column == side - 1;
        // The multiplier is odd, so at a given opaque pixel the low 24 bits, which become the
        // colour, differ for any two numbers less than 2^24 apart.
        const auto mixed = static_cast<std::uint32_t>((number + 1) * 2654435761u + i * 40503u);
        picture.colors[i] = picture.transparent[i] ? 0u : 0xFF000000u | (mixed & 0xFFFFFFu);
    }
    return sys::EncodeIcoFile({picture});
}

// Every other command on a local drive, in the order of first appearance, is installed.
std::set<std::string> InstalledCommands(const MenuTree& tree) {
    std::set<std::string> seen;
    std::set<std::string> installed;
    for (const MenuNode* node = tree.firstNode(); node; node = node->next()) {
        const std::string& command = node->data().Command;
        // The insertion comes last, so empty and server commands never enter `seen` and do not
        // shift the alternation; a repeated command is skipped too.
        if (command.empty() || OnServer(command) || !seen.insert(command).second)
            continue;
        // The size already counts this command: for A, B, A, C it is 1, 2, skipped, 3, so A and C
        // are installed.
        if (seen.size() % 2 == 1)
            installed.insert(command);
    }
    return installed;
}

} // namespace

RefreshMenu WriteRefreshMenu(FileSystem& files, const std::string& menuFolder, std::size_t items) {
    MenuTree tree;
    BuildMenu(tree, items, ItemNames::PerMenu);
    MakeFolder(menuFolder);
    files.replaceFile(menuFolder + "\\menu.ini", MenuText(tree));

    const EnvLookup environment = [&menuFolder](const std::string& name) {
        return RefreshMenuVariable(menuFolder, name);
    };
    const std::set<std::string> installed = InstalledCommands(tree);
    for (const std::string& command : installed) {
        const std::string path = ExpandEnvVars(command, environment);
        MakeFolder(FolderOf(path));
        files.replaceFile(path, IcoFileNumber(0));
    }

    RefreshMenu menu;
    menu.items = tree.count();
    std::vector<const MenuNode*> available;
    for (const MenuNode* node = tree.firstNode(); node; node = node->next()) {
        const TMyRun& run = node->data();
        // The benchmarks compare `kept` with the launcher's tree after its first refresh and stop
        // if they differ, so these conditions must follow the launcher's pruning.
        if (run.Command.empty()) {
            ++menu.kept;
        } else if (installed.contains(run.Command) && run.PathCheck.empty()) {
            ++menu.kept;
            available.push_back(node);
        }
    }

    const std::string iconFolder = IconFolderOf(menuFolder);
    MakeFolder(iconFolder);
    files.replaceFile(iconFolder + std::string("стандарт.ico"_cp), IcoFileNumber(1));
    const std::size_t wanted = std::min(items / kItemsPerIconFile, available.size());
    // As `wanted` is at most the number available, the quotient grows by 0 or 1 per step and
    // exactly `wanted` items are taken. With 7 available and 3 wanted, i = 2, 4 and 6 take a file.
    // With none available the loop does not run, so nothing is divided by zero.
    for (std::size_t i = 0; i < available.size(); ++i) {
        // The i-th available item takes a file when the share of files reached so far grows.
        if ((i + 1) * wanted / available.size() == i * wanted / available.size())
            continue;
        // Pictures 0 and 1 belong to the programs and the standard icon, so items start at 2.
        files.replaceFile(iconFolder + available[i]->caption() + ".ico", IcoFileNumber(menu.iconFiles + 2));
        ++menu.iconFiles;
    }
    return menu;
}

std::string RefreshMenuVariable(std::string_view menuFolder, const std::string& name) {
    if (EqualsIgnoreCase(name, "ProgramFiles"))
        return std::string(menuFolder) + "\\programs\\Program Files";
    if (EqualsIgnoreCase(name, "SystemRoot"))
        return std::string(menuFolder) + "\\programs\\Windows";
    return {};
}

void WriteStartIni(FileSystem& files, const std::string& folder, const std::string& menuFolder) {
    MakeFolder(folder);
    IniImage ini;
    ini.writeString("main", "MenuPath", menuFolder);
    files.replaceFile(folder + "\\start.ini", ini.text());
}

} // namespace kv::bench
