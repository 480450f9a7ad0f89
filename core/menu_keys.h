#pragma once
// The names of the sections and keys of the menu file, for every reader, writer and check of it.
// Keys are found regardless of letter case; they are written as here.

#include <string_view>

namespace kv::menu_keys {

// The section of the whole menu and its keys.
inline constexpr std::string_view kGlobal = "GLOBAL";
inline constexpr std::string_view kCount = "Count";
inline constexpr std::string_view kUpdateInterval = "UpdateInterval";
inline constexpr std::string_view kIco = "Ico";

// The keys of an item's section, whose name is the item's number.
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kCommand = "command";
inline constexpr std::string_view kParams = "parametr";
inline constexpr std::string_view kPathCheck = "pathCheck";
inline constexpr std::string_view kCondition = "condition";
inline constexpr std::string_view kParentIndex = "parentIndex";

} // namespace kv::menu_keys
