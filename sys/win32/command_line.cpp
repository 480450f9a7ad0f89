#include "command_line.h"

#include "text.h"

#include <windows.h>

#include <shellapi.h>

namespace kv::sys::win32 {

std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!split)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Narrow(split[i]));
    // The pointer array and its strings are one block, freed by one call.
    LocalFree(split);
    return arguments;
}

} // namespace kv::sys::win32
