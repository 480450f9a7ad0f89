// "start.txt" as anyone may have edited it: read into a tree, which must be whole and consistent
// and must come back the same from what the list writer writes; a list in the writer's own form
// must be written back line for line.
#include "core/errors.h"
#include "core/list_file.h"
#include "core/text_lines.h"
#include "fuzz_check.h"
#include "tree_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The writer's form: whole entries whose levels are written as std::to_string does, start at 0
// and go at most one deeper from one entry to the next.
bool InWritersForm(const std::vector<std::string>& lines) {
    if (lines.size() % 5 != 0)
        return false;
    long long previous = -1;
    for (std::size_t k = 0; k < lines.size(); k += 5) {
        const std::string& text = lines[k];
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos ||
            (text.size() > 1 && text[0] == '0'))
            return false;
        const long long level = std::stoll(text);
        if (level > previous + 1)
            return false;
        previous = level;
    }
    return true;
}

} // namespace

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
    if (InWritersForm(lines))
        FUZZ_CHECK(saved == lines);
    kv::MenuTree reread;
    kv::ReadListEntries(kv::SplitLines(kv::JoinLines(saved)), reread, [](const std::string&) {});
    FUZZ_CHECK(kv::fuzz::CheckTree(reread) == nodes);
    return 0;
}
