#pragma once
// Our reader and saver of "menu.ini" on the menu files of menu_files.h.

#include <string>

namespace kv::bench {

void RegisterMenuBenchmarks(const std::string& menuFolder);

} // namespace kv::bench
