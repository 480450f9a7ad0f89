#pragma once
// The menu files that every reader is timed on, written once per run into a folder of the build,
// so that ours, the references and the configparser script read the same bytes.

#include "generated_menu.h"

#include <cstddef>
#include <string>

namespace kv::bench {

// The sizes of menu that the read and save figures are given for.
inline constexpr std::size_t kMenuSizes[] = {1000, 10000, 100000};

// The file of the generated menu of `items` items, and of the hand-edited ones of as many.
std::string MenuFilePath(const std::string& folder, std::size_t items);
std::string HandEditedMenuFilePath(const std::string& folder, std::size_t items, HandEditedOrder order);

// Writes these files for every size into the folder.
void WriteMenuFiles(const std::string& folder);

} // namespace kv::bench
