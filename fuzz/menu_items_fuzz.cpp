// "menu.ini" as anyone may have edited it: read into a tree, which must be whole and consistent,
// and which the saver must write so that the reader builds the same tree again.
#include "core/errors.h"
#include "core/ini_image.h"
#include "core/menu_file.h"
#include "fuzz_check.h"
#include "tree_checks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kv::IniImage ini(std::string_view(reinterpret_cast<const char*>(data), size));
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

    kv::IniImage saved;
    kv::SaveNodesToIni(saved, tree, tree.firstNode());
    saved.writeInteger("GLOBAL", "Count", static_cast<std::int32_t>(tree.count()));
    kv::MenuTree reread;
    kv::ReadMenuItems(kv::IniImage(saved.text()), reread, [](const std::string&) {});
    FUZZ_CHECK(kv::fuzz::CheckTree(reread) == nodes);
    return 0;
}
