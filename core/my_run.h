#pragma once
#include <string>

namespace kv {

// One menu item: what it is called, what it opens, with which parameters, the optional path that
// must exist for the item to be offered, and the optional condition on the user and the computer
// (core/condition.h) that must hold for it. An empty Command marks a group.
struct TMyRun {
    std::string Name;
    std::string Command;
    std::string Params;
    std::string PathCheck;
    // Kept in the menu file only: the legacy list has no line for it. Initialised, so that a record
    // written with the four fields of the list leaves it empty without a warning.
    std::string Condition = {};

    bool operator==(const TMyRun&) const = default;
};

} // namespace kv
