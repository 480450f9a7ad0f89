// "start.txt" as anyone may have edited it: read into a tree, which must be whole and consistent,
// and which the list writer must write so that the reader builds the same tree again.
#include "core/errors.h"
#include "core/list_file.h"
#include "core/text_lines.h"
#include "fuzz_check.h"
#include "tree_checks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = kv::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    kv::MenuTree tree;
    std::size_t told = 0;
    bool stopped = false;
    try {
        kv::ReadListEntries(lines, tree, [&](const std::string&) { ++told; });
    } catch (const kv::PlatformError&) {
        stopped = true;
    }
    const auto nodes = kv::fuzz::CheckTree(tree);
    // An entry is told once all its five lines have been read, just before its node is added.
    FUZZ_CHECK(told == nodes.size());
    FUZZ_CHECK(stopped || nodes.size() * 5 == lines.size());
    for (const auto& node : nodes)
        FUZZ_CHECK(node.caption == node.data.Name);

    std::vector<std::string> saved;
    kv::SaveNodesToList(saved, tree.firstNode());
    FUZZ_CHECK(saved.size() == nodes.size() * 5);
    kv::MenuTree reread;
    kv::ReadListEntries(kv::SplitLines(kv::JoinLines(saved)), reread, [](const std::string&) {});
    FUZZ_CHECK(kv::fuzz::CheckTree(reread) == nodes);
    return 0;
}
