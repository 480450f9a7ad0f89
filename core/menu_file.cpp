#include "menu_file.h"

#include "integer_text.h"
#include "menu_keys.h"
#include "preorder_index.h"
#include "text_encoding.h"
#include "tree_walk.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kv {
namespace {

std::string_view Decimal(long long value, char (&buffer)[24]) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

void WriteSection(IniImage& ini, IniSection& section, const MenuNode& node, long long parentIndex) {
    char parent[24];
    const TMyRun& run = node.data();
    ini.writeStringView(section, menu_keys::kName, node.caption());
    ini.writeStringView(section, menu_keys::kCommand, run.Command);
    ini.writeStringView(section, menu_keys::kParams, run.Params);
    ini.writeStringView(section, menu_keys::kPathCheck, run.PathCheck);
    // Only an item with a condition has the key, so that a menu without conditions is written as
    // it always was; a section that held an item with one loses it.
    if (run.Condition.empty())
        ini.eraseKey(section, menu_keys::kCondition);
    else
        ini.writeStringView(section, menu_keys::kCondition, run.Condition);
    ini.writeString(section, menu_keys::kParentIndex, Decimal(parentIndex, parent));
}

// The keys of an item section, taken in one pass over its lines; the last line of a key wins, as
// in a lookup.
struct ItemKeys {
    std::string_view name, command, params, pathCheck, condition;
    std::optional<std::string_view> parentIndex;

    explicit ItemKeys(const IniSection* section) {
        if (!section)
            return;
        for (const IniEntry& e : section->entries()) {
            if (EqualsIgnoreCase(e.key, menu_keys::kName))
                name = e.value;
            else if (EqualsIgnoreCase(e.key, menu_keys::kCommand))
                command = e.value;
            else if (EqualsIgnoreCase(e.key, menu_keys::kParams))
                params = e.value;
            else if (EqualsIgnoreCase(e.key, menu_keys::kPathCheck))
                pathCheck = e.value;
            else if (EqualsIgnoreCase(e.key, menu_keys::kCondition))
                condition = e.value;
            else if (EqualsIgnoreCase(e.key, menu_keys::kParentIndex))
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

// How many items the reader creates for this "Count" (see kMaxItemsBeyondSections).
std::size_t ItemsToRead(const IniImage& ini, std::int32_t count) {
    if (count <= 0)
        return 0;
    std::size_t upToLastSection = 0;
    for (std::size_t i = 0; i < ini.sectionCount(); ++i)
        if (auto number = ItemNumber(ini.sectionAt(i).name(), count))
            upToLastSection = std::max(upToLastSection, *number + 1);
    return std::min({static_cast<std::size_t>(count), upToLastSection + kMaxItemsBeyondSections, kMaxMenuItems});
}

constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);

// The position in the image of the section of each item below `items`, or kNoSection: in one
// walk, where a lookup by name for each item would hash every name once more. The last
// occurrence of a number wins, as in a lookup.
std::vector<std::size_t> ItemSectionPositions(const IniImage& ini, std::size_t items) {
    std::vector<std::size_t> positions(items, kNoSection);
    const auto below = static_cast<std::int32_t>(std::min<std::size_t>(items, INT32_MAX));
    for (std::size_t i = 0; i < ini.sectionCount(); ++i)
        if (auto number = ItemNumber(ini.sectionAt(i).name(), below))
            positions[*number] = i;
    return positions;
}

} // namespace

void SaveNodesToIni(IniImage& ini, const MenuTree& tree, const MenuNode* node) {
    if (!node)
        return;
    long long index = static_cast<long long>(tree.absoluteIndex(*node));
    const long long chainParentIndex =
        node->parent() ? static_cast<long long>(tree.absoluteIndex(*node->parent())) : -1;
    // An item whose section the image lacks gets a new one at the end, as a lookup would give it.
    const std::vector<std::size_t> existing = ItemSectionPositions(ini, tree.count());
    // The absolute index of the last node written at each depth: the parent of the next node one
    // level deeper.
    std::vector<long long> lastAtDepth;
    WalkSiblingsAndDescendants(node, [&](const MenuNode& n, std::size_t depth) {
        const std::size_t at = existing[static_cast<std::size_t>(index)];
        char name[24];
        IniSection& section = at == kNoSection ? ini.addSection(Decimal(index, name)) : ini.sectionAt(at);
        WriteSection(ini, section, n, depth == 0 ? chainParentIndex : lastAtDepth[depth - 1]);
        lastAtDepth.resize(depth + 1);
        lastAtDepth[depth] = index++;
    });
}

void ReadMenuItems(const IniImage& ini, MenuTree& tree, const StatusSink& status) {
    const std::size_t items = ItemsToRead(ini, ini.readInteger(menu_keys::kGlobal, menu_keys::kCount, 0));
    PreorderIndex index(items);
    std::int32_t parentIndex = 0;
    for (std::size_t position : ItemSectionPositions(ini, items)) {
        const ItemKeys keys(position == kNoSection ? nullptr : &ini.sectionAt(position));
        TMyRun run{std::string(keys.name), std::string(keys.command), std::string(keys.params),
                   std::string(keys.pathCheck), std::string(keys.condition)};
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
    return IniImage(DecodeFileText(files.readFile(path)).text);
}

void SaveMenuFile(FileSystem& files, const std::string& path, const MenuTree& tree,
                  const std::function<void(IniImage&)>& writeGlobals) {
    IniImage ini = OpenIniFile(files, path);
    SaveNodesToIni(ini, tree, tree.firstNode());
    ini.writeInteger(menu_keys::kGlobal, menu_keys::kCount, static_cast<std::int32_t>(tree.count()));
    if (writeGlobals)
        writeGlobals(ini);
    files.replaceFile(path, ini.text());
}

} // namespace kv
