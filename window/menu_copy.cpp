#include "menu_copy.h"

#include "core/cp1251.h"
#include "core/errors.h"
#include "core/ini_image.h"
#include "core/text_hash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

namespace kv {
namespace {

const char kList[] = "copy.ini";
const char kMenuName[] = "menu.ini";
const char kIcons[] = "ico\\";
const char kCopySection[] = "copy";

// Sixteen zero-padded hexadecimal digits and the terminator fill the 17 bytes: a value of 255
// gives 00000000000000ff.
std::string HashText(std::string_view content) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(TextHash::Of(content).value));
    return text;
}

// A subfolder that holds a copy of the menu file: the stem of its name, a dot and the number of
// the copy, which each copy written counts up.
struct CopyFolder {
    std::uint64_t number;
    std::string name;
};

std::optional<std::uint64_t> CopyNumber(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem) || name.size() <= stem.size() + 1 || name[stem.size()] != '.')
        return std::nullopt;
    const std::string_view digits = name.substr(stem.size() + 1);
    if (digits.size() > 18)
        return std::nullopt;
    std::uint64_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return number;
}

// The copies of the menu file whose stem is given, newest first.
std::vector<CopyFolder> CopiesAmong(const std::vector<std::string>& subfolders, const std::string& stem) {
    std::vector<CopyFolder> copies;
    for (const std::string& name : subfolders)
        if (const std::optional<std::uint64_t> number = CopyNumber(name, stem))
            copies.push_back({*number, name});
    std::sort(copies.begin(), copies.end(),
              [](const CopyFolder& a, const CopyFolder& b) { return a.number > b.number; });
    return copies;
}

// The list's entry for one file of the copy; for an icon file, the time of change that the share
// gave it, when its stamp was settled and of the content read.
void ListFile(IniImage& list, int index, const std::string& name, std::string_view content,
              const std::optional<FileStamp>& stamp = std::nullopt) {
    const std::string section = std::to_string(index);
    list.writeString(section, "Name", name);
    list.writeString(section, "Size", std::to_string(content.size()));
    list.writeString(section, "Hash", HashText(content));
    if (stamp && stamp->settled && stamp->size == content.size())
        list.writeString(section, "Changed", std::to_string(stamp->changed));
}

// The hash of all that the loading reads of the list, so that a list edited or cut short, its
// count lowered below the files it names, is no list; none when an entry that the count
// promises is missing.
std::optional<std::string> ListCheck(const IniImage& list) {
    std::string read;
    for (const char* key : {"Path", "Taken", "Count"})
        read.append(list.readString(kCopySection, key, "")).push_back('\n');
    const int count = list.readInteger(kCopySection, "Count", 0);
    for (int index = 0; index < count; ++index) {
        const std::string section = std::to_string(index);
        if (list.readString(section, "Name", "").empty())
            return std::nullopt;
        for (const char* key : {"Name", "Size", "Hash"})
            read.append(list.readString(section, key, "")).push_back('\n');
        // Named only where it is there, so that the lists written before it still hold.
        if (const std::string changed = list.readString(section, "Changed", ""); !changed.empty())
            read.append("Changed=").append(changed).push_back('\n');
    }
    return HashText(read);
}

} // namespace

std::string CopyFolderName(const std::string& menuFile) {
    return HashText(FoldedText(menuFile));
}

void MenuCopyKeeper::keep(const std::string& menuFile, const std::string& menu, const IconFiles& icons) {
    if (!folder_.available())
        return;
    const std::vector<std::string> before = folder_.subfolders();
    const std::string stem = CopyFolderName(menuFile);
    const std::vector<CopyFolder> copies = CopiesAmong(before, stem);
    const std::string name = stem + "." + std::to_string(copies.empty() ? 1 : copies.front().number + 1);
    const std::string folder = name + "\\";
    try {
        folder_.makeSubfolder(folder + kIcons);
        folder_.writeFile(folder + kMenuName, menu);
        IniImage list;
        ListFile(list, 0, kMenuName, menu);
        int count = 1;
        std::set<std::string_view> written;
        for (const IconFile& icon : icons) {
            // Nodes of equal captions share one file.
            if (!written.insert(icon.name).second)
                continue;
            // One that the local folder cannot hold (in a subfolder of the icon folder, past the
            // length of a path) stays out: its nodes show image 0.
            const std::string listed = kIcons + icon.name;
            try {
                folder_.writeFile(folder + listed, icon.content);
            } catch (const FileCreateError&) {
                continue;
            }
            ListFile(list, count++, listed, icon.content, icon.stamp);
        }
        list.writeString(kCopySection, "Path", menuFile);
        list.writeString(kCopySection, "Taken", folder_.nowText());
        list.writeInteger(kCopySection, "Count", count);
        list.writeString(kCopySection, "Check", *ListCheck(list));
        // The list makes the copy whole: written last, it is what switches to the new copy.
        folder_.writeFile(folder + kList, list.text());
    } catch (...) {
        // The copy before stays; the next refresh tries again.
        folder_.removeSubfolder(name);
        return;
    }
    for (const std::string& other : before)
        folder_.removeSubfolder(other);
}

std::optional<MenuCopy> MenuCopyKeeper::load(const std::string& menuFile) {
    if (!folder_.available())
        return std::nullopt;
    for (const CopyFolder& copy : CopiesAmong(folder_.subfolders(), CopyFolderName(menuFile)))
        if (std::optional<MenuCopy> kept = loadFrom(copy.name, menuFile))
            return kept;
    return std::nullopt;
}

std::optional<IniImage> MenuCopyKeeper::listOf(const std::string& subfolder, const std::string& menuFile) {
    IniImage list;
    try {
        list = IniImage(folder_.readFile(subfolder + "\\" + kList));
    } catch (const FileOpenError&) {
        return std::nullopt;
    }
    const std::optional<std::string> check = ListCheck(list);
    if (!check || *check != list.readString(kCopySection, "Check", "") ||
        !EqualsIgnoreCase(list.readString(kCopySection, "Path", ""), menuFile))
        return std::nullopt;
    if (list.readInteger(kCopySection, "Count", 0) < 1 || list.readString("0", "Name", "") != kMenuName)
        return std::nullopt;
    return list;
}

std::unique_ptr<CopiedIcons> MenuCopyKeeper::keptIcons(const std::string& menuFile) {
    if (!folder_.available())
        return nullptr;
    for (const CopyFolder& copy : CopiesAmong(folder_.subfolders(), CopyFolderName(menuFile))) {
        const std::optional<IniImage> list = listOf(copy.name, menuFile);
        if (!list)
            continue;
        std::map<std::string, CopiedIcons::Entry> entries;
        const int count = list->readInteger(kCopySection, "Count", 0);
        for (int index = 1; index < count; ++index) {
            const std::string section = std::to_string(index);
            const std::string name = list->readString(section, "Name", "");
            const std::string changed = list->readString(section, "Changed", "");
            if (name.rfind(kIcons, 0) != 0 || changed.empty())
                continue;
            char* end = nullptr;
            const long long time = std::strtoll(changed.c_str(), &end, 10);
            if (*end != '\0')
                continue;
            entries.emplace(FoldedText(std::string_view(name).substr(std::size(kIcons) - 1)),
                            CopiedIcons::Entry{name, list->readString(section, "Size", ""),
                                               list->readString(section, "Hash", ""), time});
        }
        return std::make_unique<CopiedIcons>(folder_, copy.name + "\\", std::move(entries));
    }
    return nullptr;
}

std::optional<std::string> CopiedIcons::unchanged(const std::string& name, const FileStamp& stamp) {
    const auto found = entries_.find(FoldedText(name));
    if (!stamp.settled || found == entries_.end())
        return std::nullopt;
    const Entry& entry = found->second;
    if (entry.changed != stamp.changed || entry.size != std::to_string(stamp.size))
        return std::nullopt;
    std::string content;
    try {
        content = folder_.readFile(subfolder_ + entry.listed);
    } catch (const FileOpenError&) {
        return std::nullopt;
    }
    if (std::to_string(content.size()) != entry.size || HashText(content) != entry.hash)
        return std::nullopt;
    return content;
}

std::optional<MenuCopy> MenuCopyKeeper::loadFrom(const std::string& subfolder, const std::string& menuFile) {
    const std::string folder = subfolder + "\\";
    const std::optional<IniImage> found = listOf(subfolder, menuFile);
    if (!found)
        return std::nullopt;
    const IniImage& list = *found;
    const int count = list.readInteger(kCopySection, "Count", 0);
    MenuCopy copy;
    for (int index = 0; index < count; ++index) {
        const std::string section = std::to_string(index);
        const std::string name = list.readString(section, "Name", "");
        if (index > 0 && name.rfind(kIcons, 0) != 0)
            return std::nullopt;
        std::string content;
        try {
            content = folder_.readFile(folder + name);
        } catch (const FileOpenError&) {
            return std::nullopt;
        }
        if (list.readString(section, "Size", "") != std::to_string(content.size()) ||
            list.readString(section, "Hash", "") != HashText(content))
            return std::nullopt;
        if (index == 0)
            copy.menu = std::move(content);
        else
            copy.icons.push_back({name.substr(std::size(kIcons) - 1), std::move(content), std::nullopt});
    }
    copy.taken = list.readString(kCopySection, "Taken", "");
    return copy;
}

} // namespace kv
