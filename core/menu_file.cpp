#include "menu_file.h"

#include "errors.h"
#include "integer_text.h"
#include "tree_walk.h"

#include <charconv>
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

std::string Text(const IniSection* section, std::string_view key) {
    if (!section)
        return {};
    auto value = section->find(key);
    return value ? std::string(*value) : std::string();
}

// Resolves "parentIndex" without walking the tree for each item. In a file written by the saver
// every item lands at the end of the pre-order, below a node of the path from the last root to
// the last node (the spine): then the index only grows by one entry. An item of a hand-edited
// file may land inside the pre-order; the index is then built again from the tree when next
// needed.
class PreorderIndex {
public:
    struct Place {
        MenuNode& node;
        std::size_t level;
    };

    explicit PreorderIndex(const MenuTree& tree) : tree_(tree) {}

    Place at(long long index) {
        if (index < 0 || static_cast<std::size_t>(index) >= tree_.count())
            throw InvalidIndex();
        if (stale_)
            rebuild();
        const auto i = static_cast<std::size_t>(index);
        return {*nodes_[i], levels_[i]};
    }

    void addedRoot(MenuNode& node) {
        spine_.assign(1, &node);
        if (!stale_)
            append(node, 0);
    }

    void addedChild(MenuNode& node, const Place& parent) {
        if (parent.level < spine_.size() && spine_[parent.level] == &parent.node) {
            spine_.resize(parent.level + 1);
            spine_.push_back(&node);
            append(node, parent.level + 1);
        } else {
            stale_ = true;
        }
    }

private:
    void append(MenuNode& node, std::size_t level) {
        nodes_.push_back(&node);
        levels_.push_back(level);
    }

    void rebuild() {
        nodes_.clear();
        levels_.clear();
        WalkSiblingsAndDescendants(tree_.firstNode(), [this](MenuNode& n, std::size_t level) { append(n, level); });
        spine_.clear();
        for (MenuNode* n = tree_.lastRoot(); n; n = n->lastChild())
            spine_.push_back(n);
        stale_ = false;
    }

    const MenuTree& tree_;
    std::vector<MenuNode*> nodes_;
    std::vector<std::size_t> levels_;
    std::vector<MenuNode*> spine_;
    bool stale_ = false;
};

} // namespace

void SaveNodesToIni(IniImage& ini, const MenuTree& tree, const MenuNode* node) {
    if (!node)
        return;
    long long index = static_cast<long long>(tree.absoluteIndex(*node));
    const long long chainParentIndex = node->parent() ? static_cast<long long>(tree.absoluteIndex(*node->parent())) : -1;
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
    const std::int32_t count = ini.readInteger(kGlobal, "Count", 0);
    if (count <= 0)
        return;
    PreorderIndex index(tree);
    std::int32_t parentIndex = 0;
    // Counted by the sections that are missing: GLOBAL and any other section of the file stand
    // for no item and must not raise the bound.
    std::size_t missing = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        char name[24];
        const IniSection* section = ini.section(Decimal(static_cast<long long>(i), name));
        if (!section && ++missing > kMaxItemsBeyondSections)
            break;
        TMyRun run{Text(section, "name"), Text(section, "command"), Text(section, "parametr"),
                   Text(section, "pathCheck")};
        status(run.Name);
        if (section)
            if (auto value = section->find("parentIndex"))
                if (auto number = ParseInteger(*value))
                    parentIndex = *number;
        std::string caption = run.Name;
        if (parentIndex == -1) {
            index.addedRoot(tree.addChild(nullptr, std::move(caption), std::move(run)));
        } else {
            const PreorderIndex::Place parent = index.at(parentIndex);
            index.addedChild(tree.addChild(&parent.node, std::move(caption), std::move(run)), parent);
        }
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
