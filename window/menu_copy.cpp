/*
 * Writes a menu and its icons into a local subfolder and hands them back only if every listed file
 * still matches. keep clears the old subfolders, writes the menu, then the icons, and the list
 * last, so load can take a readable list as the sign of a finished copy. Both share the hashing
 * and the section numbers: 0 is the menu, icons follow from 1 without gaps.
 */
#include "menu_copy.h"

#include "core/cp1251.h"
#include "core/errors.h"
#include "core/ini_image.h"
#include "core/text_hash.h"

#include <algorithm>
#include <cstdio>

namespace kv {
namespace {

const char kList[] = "copy.ini";
const char kMenuName[] = "menu.ini";
const char kIcons[] = "ico\\";

// Sixteen zero-padded hexadecimal digits and the terminator fill the 17 bytes: a value of 255
// gives 00000000000000ff.
std::string HashText(std::string_view content) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(TextHash::Of(content).value));
    return text;
}

// The list's entry for one file of the copy.
void ListFile(IniImage& list, int index, const std::string& name, std::string_view content) {
    const std::string section = std::to_string(index);
    list.writeString(section, "Name", name);
    list.writeString(section, "Size", std::to_string(content.size()));
    list.writeString(section, "Hash", HashText(content));
}

// A file of the copy as its list names it, or none when it is missing or differs.
std::optional<std::string> CheckedFile(FileSystem& files, const std::string& folder, const IniImage& list, int index) {
    const std::string section = std::to_string(index);
    const std::string name = list.readString(section, "Name", "");
    if (name.empty())
        return std::nullopt;
    try {
        std::string content = files.readFile(folder + name);
        // Sizes and hashes are compared as text, so an entry missing from the list reads as empty
        // and never matches.
        if (list.readString(section, "Size", "") != std::to_string(content.size()) ||
            list.readString(section, "Hash", "") != HashText(content))
            return std::nullopt;
        return content;
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::string CopyFolderName(const std::string& menuFile) {
    return HashText(FoldedText(menuFile));
}

void MenuCopyKeeper::keep(const std::string& menuFile, const std::string& menu, const std::string& iconFolder,
                          std::vector<std::string> icons) {
    const std::string root = folder_.path();
    if (root.empty())
        return;
    const std::string name = CopyFolderName(menuFile);
    const std::string folder = root + name + "\\";
    try {
        // This takes the same menu's earlier copy too, so an old list cannot vouch for a mixture
        // of old and new files.
        for (const std::string& other : folder_.subfolders())
            folder_.removeSubfolder(other);
        folder_.makeSubfolder(name + "\\" + kIcons);
        IniImage list;
        files_.replaceFile(folder + kMenuName, menu);
        ListFile(list, 0, kMenuName, menu);
        int count = 1;
        // unique drops only neighbouring equals, hence the sort; names that differ in letter case
        // both stay.
        std::sort(icons.begin(), icons.end());
        icons.erase(std::unique(icons.begin(), icons.end()), icons.end());
        for (const std::string& icon : icons) {
            // An icon in a subfolder of the icon folder stays out: the copy's nodes show image 0.
            if (icon.find('\\') != std::string::npos)
                continue;
            std::string content;
            try {
                content = files_.readFile(iconFolder + icon);
            } catch (const CallAbandoned&) {
                throw;
            } catch (...) {
                // The number is not used up, so the sections stay gapless; a gap would make load
                // refuse the whole copy.
                continue;
            }
            const std::string listed = kIcons + icon;
            files_.replaceFile(folder + listed, content);
            ListFile(list, count++, listed, content);
        }
        list.writeString("copy", "Path", menuFile);
        list.writeString("copy", "Taken", folder_.nowText());
        // Counts the menu too: with two icons kept, the sections are 0, 1 and 2 and Count is 3.
        list.writeInteger("copy", "Count", count);
        files_.replaceFile(folder + kList, list.text());
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        // A copy half written has no list and is never shown; the next refresh tries again.
        folder_.removeSubfolder(name);
    }
}

std::optional<MenuCopy> MenuCopyKeeper::load(const std::string& menuFile) {
    const std::string root = folder_.path();
    if (root.empty())
        return std::nullopt;
    const std::string folder = root + CopyFolderName(menuFile) + "\\";
    IniImage list;
    try {
        list = IniImage(files_.readFile(folder + kList));
    } catch (const CallAbandoned&) {
        throw;
    } catch (...) {
        return std::nullopt;
    }
    // The folder name is only a hash, so the listed path decides whether the copy belongs to this
    // menu.
    if (!EqualsIgnoreCase(list.readString("copy", "Path", ""), menuFile))
        return std::nullopt;
    const int count = list.readInteger("copy", "Count", 0);
    // With at least one entry, the loop below either returns early or fills menu at index 0, so it
    // can be dereferenced at the end.
    if (count < 1 || list.readString("0", "Name", "") != kMenuName)
        return std::nullopt;
    std::optional<std::string> menu;
    for (int index = 0; index < count; ++index) {
        std::optional<std::string> content = CheckedFile(files_, folder, list, index);
        // One missing or altered icon rejects the whole copy; icon contents are read here only for
        // this check.
        if (!content)
            return std::nullopt;
        if (index == 0)
            menu = std::move(content);
    }
    return MenuCopy{std::move(*menu), folder + kIcons, list.readString("copy", "Taken", "")};
}

} // namespace kv
