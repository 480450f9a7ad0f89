#pragma once
// The files that a save finds beside its target, and whether it takes each for a stale temporary
// of a save and removes it: the same rules for every file system.

#include "core/cp1251.h"
#include "core/temporary_files.h"

#include <chrono>
#include <string>
#include <vector>

namespace kv::test {

struct LeftBeside {
    std::string name;
    std::chrono::minutes age; // how long ago it was last written
    bool folder;
    bool removed;
};

inline std::vector<LeftBeside> StaleTemporaryCases() {
    using namespace kv::literals;
    const std::chrono::minutes stale = kStaleTemporaryAge + std::chrono::minutes(1);
    const std::chrono::minutes fresh = kStaleTemporaryAge - std::chrono::minutes(1);
    return {
        {"menu.ini.~0123456789abcdef00000001.tmp", stale, false, true},
        {"MENU.INI.~00FF.TMP", stale, false, true},
        {"menu.ini.~0123456789abcdef00000002.tmp", fresh, false, false},
        {"menu.ini.~0123456789abcdef00000003.tmp", -stale, false, false}, // a clock ahead of ours
        {"menu.ini.~0123456789abcdef00000004.tmp", stale, true, false},
        {"menu.ini.~not-hex.tmp", stale, false, false},
        {"menu.ini.~0123.tmp.bak", stale, false, false},
        {"other.ini.~0123.tmp", stale, false, true},
        {".~0123.tmp", stale, false, false},
        {std::string("стандарт.ico.~ABCD.tmp"_cp), stale, false, true},
        {"menu.ini.bak", stale, false, false},
        {"rf1234.tmp", stale, false, false},
    };
}

} // namespace kv::test
