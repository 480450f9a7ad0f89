#pragma once
#include <string>

namespace kv {

// One menu item: what it is called, what it opens, with which parameters, and the optional path
// that must exist for the item to be offered. An empty Command marks a group.
struct TMyRun {
    std::string Name;
    std::string Command;
    std::string Params;
    std::string PathCheck;

    bool operator==(const TMyRun&) const = default;
};

} // namespace kv
