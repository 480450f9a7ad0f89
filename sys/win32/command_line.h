#pragma once
// The program's command line as the system splits it, without the program's own name, in
// Windows-1251 like every text in memory.

#include <string>
#include <vector>

namespace kv::sys::win32 {

std::vector<std::string> CommandLineArguments();

} // namespace kv::sys::win32
