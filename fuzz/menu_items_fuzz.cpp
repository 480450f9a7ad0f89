// "menu.ini" as anyone may have edited it: read into a tree, which must be whole and consistent,
// must hang every item where a plain reading of "parentIndex" puts it, and must come back the
// same from what the saver writes.
#include "core/errors.h"
#include "core/ini_image.h"
#include "core/menu_file.h"
#include "fuzz_check.h"
#include "tree_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Beyond this many items the plain reading, quadratic, would slow the fuzzing down too much.
constexpr std::size_t kMostPlainItems = 300;

// The items read one by one, each parent found by walking to its pre-order position, which is
// what "parentIndex" names. Returns false where the reading stops on a parent that is not there.
bool ReadPlainly(const kv::IniImage& ini, std::size_t items, kv::MenuTree& tree) {
    std::int32_t parentIndex = 0;
    for (std::size_t i = 0; i < items; ++i) {
        const std::string section = std::to_string(i);
        kv::TMyRun run{ini.readString(section, "name", ""), ini.readString(section, "command", ""),
                       ini.readString(section, "parametr", ""), ini.readString(section, "pathCheck", "")};
        // A missing or unreadable "parentIndex" leaves the item beside the one before it.
        parentIndex = ini.readInteger(section, "parentIndex", parentIndex);
        kv::MenuNode* parent = nullptr;
        if (parentIndex != -1) {
            if (parentIndex < 0 || static_cast<std::size_t>(parentIndex) >= tree.count())
                return false;
            parent = &tree.nodeAt(parentIndex);
        }
        tree.addChild(parent, run.Name, run);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kv::IniImage ini{std::string(reinterpret_cast<const char*>(data), size)};
    kv::MenuTree tree;
    std::size_t told = 0;
    bool stopped = false;
    try {
        kv::ReadMenuItems(ini, tree, [&](const std::string&) { ++told; });
    } catch (const kv::InvalidIndexError&) {
        stopped = true;
    }
    const auto nodes = kv::fuzz::CheckTree(tree);
    // Every item is told before its node is added; only the item that stopped the reading has none.
    FUZZ_CHECK(told == nodes.size() + (stopped ? 1 : 0));
    FUZZ_CHECK(nodes.size() <= ini.sectionCount() + kv::kMaxItemsBeyondSections);
    for (const auto& node : nodes)
        FUZZ_CHECK(node.caption == node.data.Name);

    const std::int32_t count = ini.readInteger("GLOBAL", "Count", 0);
    // So few items cannot miss more sections than the reader allows for: it reads them all.
    const std::size_t items = count <= 0 ? 0 : static_cast<std::size_t>(count);
    if (items <= kMostPlainItems) {
        kv::MenuTree plain;
        FUZZ_CHECK(ReadPlainly(ini, items, plain) == !stopped);
        FUZZ_CHECK(kv::fuzz::CheckTree(plain) == nodes);
    }

    kv::IniImage saved;
    kv::SaveNodesToIni(saved, tree, tree.firstNode());
    saved.writeInteger("GLOBAL", "Count", static_cast<std::int32_t>(tree.count()));
    kv::MenuTree reread;
    kv::ReadMenuItems(kv::IniImage(saved.text()), reread, [](const std::string&) {});
    FUZZ_CHECK(kv::fuzz::CheckTree(reread) == nodes);
    return 0;
}
