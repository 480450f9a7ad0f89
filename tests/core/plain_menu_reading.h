#pragma once
// "menu.ini" read the plain way, as the format describes it, to compare the reader with: no index
// of any kind, each parent found by walking the tree to its pre-order position. Quadratic in the
// items, so for small files; the native tests and the fuzz target share it.

#include "core/ini_image.h"
#include "core/menu_file.h"
#include "core/menu_tree.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kv::test {

// How many items a reader takes from the file: up to the highest item section below "Count",
// at most kMaxItemsBeyondSections more, and no more than kMaxMenuItems in all.
inline std::size_t PlainItemCount(const IniImage& ini) {
    const std::int32_t count = ini.readInteger("GLOBAL", "Count", 0);
    if (count <= 0)
        return 0;
    std::size_t upToLastSection = 0;
    for (std::size_t i = 0; i < ini.sectionCount(); ++i) {
        const std::string name(ini.sectionAt(i).name());
        // The saver's numbers are exactly the names that read back as themselves.
        if (name.empty() || name.size() > 18 || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const unsigned long long number = std::stoull(name);
        if (std::to_string(number) == name && number < static_cast<unsigned long long>(count))
            upToLastSection = std::max(upToLastSection, static_cast<std::size_t>(number) + 1);
    }
    return std::min({static_cast<std::size_t>(count), upToLastSection + kMaxItemsBeyondSections, kMaxMenuItems});
}

enum class PlainEnd { AllRead, InvalidIndex, TooDeep };

struct PlainReading {
    PlainEnd end = PlainEnd::AllRead;
    std::size_t told = 0; // the items whose name was shown
};

// Reads the items into the empty tree, each name shown before its node is added.
inline PlainReading ReadPlainly(const IniImage& ini, MenuTree& tree) {
    PlainReading reading;
    std::int32_t parentIndex = 0;
    const std::size_t items = PlainItemCount(ini);
    for (std::size_t i = 0; i < items; ++i) {
        const std::string section = std::to_string(i);
        TMyRun run{ini.readString(section, "name", ""), ini.readString(section, "command", ""),
                   ini.readString(section, "parametr", ""), ini.readString(section, "pathCheck", "")};
        ++reading.told;
        // A missing or unreadable "parentIndex" leaves the item beside the one before it.
        parentIndex = ini.readInteger(section, "parentIndex", parentIndex);
        MenuNode* parent = nullptr;
        if (parentIndex != -1) {
            if (parentIndex < 0 || static_cast<std::size_t>(parentIndex) >= tree.count()) {
                reading.end = PlainEnd::InvalidIndex;
                return reading;
            }
            parent = &tree.nodeAt(parentIndex);
            if (static_cast<std::size_t>(parent->level()) + 1 >= kMaxMenuDepth) {
                reading.end = PlainEnd::TooDeep;
                return reading;
            }
        }
        tree.addChild(parent, run.Name, run);
    }
    return reading;
}

} // namespace kv::test
