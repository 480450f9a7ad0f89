#pragma once
// What our reader is measured against, on the same "menu.ini" file: libinih filling a map, and the
// floor of merely reading the file and finding its line ends.

#include <string>

namespace kv::bench {

void RegisterReferenceBenchmarks(const std::string& menuFile);

} // namespace kv::bench
