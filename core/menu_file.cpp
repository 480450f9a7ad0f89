#include "menu_file.h"

#include "integer_text.h"
#include "preorder_index.h"
#include "tree_walk.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kv {
namespace {

constexpr std::string_view kGlobal = "GLOBAL";

std::string_view Decimal(long long value, char (&buffer)[24]) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

void WriteSection(IniImage& ini, const MenuNode& node, long long index, long long parentIndex) {
    char name[24];
    char parent[24];
    IniSection& section = ini.writableSection(Decimal(index, name));
    const TMyRun& run = node.data();
    ini.writeString(section, "name", node.caption());
    ini.writeString(section, "command", run.Command);
    ini.writeString(section, "parametr", run.Params);
    ini.writeString(section, "pathCheck", run.PathCheck);
    ini.writeString(section, "parentIndex", Decimal(parentIndex, parent));
}

// The keys of an item section, taken in one pass over its lines; the last line of a key wins, as
// in a lookup.
struct ItemKeys {
    std::string_view name, command, params, pathCheck;
    std::optional<std::string_view> parentIndex;

    explicit ItemKeys(const IniSection* section) {
        if (!section)
            return;
        for (const IniEntry& e : section->entries()) {
            if (EqualsIgnoreCase(e.key, "name"))
                name = e.value;
            else if (EqualsIgnoreCase(e.key, "command"))
                command = e.value;
            else if (EqualsIgnoreCase(e.key, "parametr"))
                params = e.value;
            else if (EqualsIgnoreCase(e.key, "pathCheck"))
                pathCheck = e.value;
            else if (EqualsIgnoreCase(e.key, "parentIndex"))
                parentIndex = e.value;
        }
    }
};

// The number that an item section's name stands for, when it is written as the saver writes it
// and stands below `count`.
std::optional<std::size_t> ItemNumber(std::string_view name, std::int32_t count) {
    constexpr std::size_t kMostDigits = 10; // of a positive 32-bit count
    if (name.empty() || name.size() > kMostDigits || (name.front() == '0' && name.size() > 1))
        return std::nullopt;
    std::uint64_t number = 0;
    const auto result = std::from_chars(name.data(), name.data() + name.size(), number);
    if (result.ec != std::errc() || result.ptr != name.data() + name.size() ||
        number >= static_cast<std::uint64_t>(count))
        return std::nullopt;
    return static_cast<std::size_t>(number);
}

// The item sections by number, the last occurrence of a number winning as in a lookup by name,
// for as many items as the reader creates for this "Count" (see kMaxItemsBeyondSections).
std::vector<const IniSection*> ItemSections(const IniImage& ini, std::int32_t count) {
    if (count <= 0)
        return {};
    std::size_t upToLastSection = 0;
    for (std::size_t i = 0; i < ini.sectionCount(); ++i)
        if (auto number = ItemNumber(ini.sectionAt(i).name(), count))
            upToLastSection = std::max(upToLastSection, *number + 1);
    std::vector<const IniSection*> sections(
        std::min({static_cast<std::size_t>(count), upToLastSection + kMaxItemsBeyondSections, kMaxMenuItems}));
    for (std::size_t i = 0; i < ini.sectionCount(); ++i)
        if (auto number = ItemNumber(ini.sectionAt(i).name(), count); number && *number < sections.size())
            sections[*number] = &ini.sectionAt(i);
    return sections;
}

} // namespace

void SaveNodesToIni(IniImage& ini, const MenuTree& tree, const MenuNode* node) {
    if (!node)
        return;
    long long index = static_cast<long long>(tree.absoluteIndex(*node));
    const long long chainParentIndex =
        node->parent() ? static_cast<long long>(tree.absoluteIndex(*node->parent())) : -1;
    // The absolute index of the last node written at each depth: the parent of the next node one
    // level deeper.
    std::vector<long long> lastAtDepth;
    WalkSiblingsAndDescendants(node, [&](const MenuNode& n, std::size_t depth) {
        WriteSection(ini, n, index, depth == 0 ? chainParentIndex : lastAtDepth[depth - 1]);
        lastAtDepth.resize(depth + 1);
        lastAtDepth[depth] = index++;
    });
}

void ReadMenuItems(const IniImage& ini, MenuTree& tree, const StatusSink& status) {
    const std::vector<const IniSection*> sections = ItemSections(ini, ini.readInteger(kGlobal, "Count", 0));
    PreorderIndex index(sections.size());
    std::int32_t parentIndex = 0;
    for (const IniSection* section : sections) {
        const ItemKeys keys(section);
        TMyRun run{std::string(keys.name), std::string(keys.command), std::string(keys.params),
                   std::string(keys.pathCheck)};
        status(run.Name);
        if (keys.parentIndex)
            if (auto number = ParseInteger(*keys.parentIndex))
                parentIndex = *number;
        std::string caption = run.Name;
        if (parentIndex == -1) {
            index.addedRoot(tree.addChild(nullptr, std::move(caption), std::move(run)));
            continue;
        }
        const PreorderIndex::Place parent = index.at(parentIndex);
        if (parent.level + 1 >= kMaxMenuDepth)
            return;
        index.addedChild(tree.addChild(&parent.node, std::move(caption), std::move(run)), parent);
    }
}

IniImage OpenIniFile(FileSystem& files, const std::string& path) {
    // Only a name that stands for nothing is a new file. A folder of that name is a file that
    // cannot be read, and a save over it must stop before it writes anything.
    if (!files.fileExists(path) && !files.folderExists(path))
        return IniImage();
    return IniImage(files.readFile(path));
}

void SaveMenuFile(FileSystem& files, const std::string& path, const MenuTree& tree,
                  const std::function<void(IniImage&)>& writeGlobals) {
    IniImage ini = OpenIniFile(files, path);
    SaveNodesToIni(ini, tree, tree.firstNode());
    ini.writeInteger(kGlobal, "Count", static_cast<std::int32_t>(tree.count()));
    if (writeGlobals)
        writeGlobals(ini);
    files.replaceFile(path, ini.text());
}

} // namespace kv
