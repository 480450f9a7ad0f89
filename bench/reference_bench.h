#pragma once
// What our reader is measured against, on the same menu files (menu_files.h): libinih filling a
// map, and the floor of merely reading the file and finding its line ends.

#include <string>

namespace kv::bench {

void RegisterReferenceBenchmarks(const std::string& menuFolder);

} // namespace kv::bench
