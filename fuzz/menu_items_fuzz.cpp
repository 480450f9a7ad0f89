// "menu.ini" as anyone may have edited it: read into a tree, which must be whole and consistent,
// must stay within the reader's bounds, must hang every item where a plain reading of
// "parentIndex" puts it, and must come back the same from what the saver writes.
#include "core/errors.h"
#include "core/ini_image.h"
#include "core/menu_file.h"
#include "fuzz_check.h"
#include "tests/core/plain_menu_reading.h"
#include "tree_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Beyond this many items the plain reading, quadratic, would slow the fuzzing down too much.
constexpr std::size_t kMostPlainItems = 300;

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
    for (const auto& node : nodes) {
        FUZZ_CHECK(node.caption == node.data.Name);
        FUZZ_CHECK(static_cast<std::size_t>(node.level) < kv::kMaxMenuDepth);
    }
    // Every item that the bounds allow is told, then added, until one stops the reading: by an
    // error or by the depth bound, told but not added.
    const std::size_t items = kv::test::PlainItemCount(ini);
    FUZZ_CHECK(told <= items);
    FUZZ_CHECK(told == nodes.size() ? told == items : told == nodes.size() + 1);
    FUZZ_CHECK(!stopped || told == nodes.size() + 1);
    if (items <= kMostPlainItems) {
        kv::MenuTree plain;
        const kv::test::PlainReading reading = kv::test::ReadPlainly(ini, plain);
        FUZZ_CHECK((reading.end == kv::test::PlainEnd::InvalidIndex) == stopped);
        FUZZ_CHECK(reading.told == told);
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
