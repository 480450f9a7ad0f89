#pragma once
// Opening a file, folder or document with the action that the shell associates with it.

#include "window_handle.h"

#include <cstdint>
#include <string>

namespace kv::sys {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens `file` with the operation "open", passing `parameters` (an empty text stays an empty
    // text), in the program's own current folder, shown normally. Returns the shell's result:
    // above 32 when it accepted the request, otherwise its error code (0 out of memory or
    // resources, 2 file not found, 3 path not found...).
    virtual std::uint32_t open(WindowHandle owner, const std::string& file, const std::string& parameters) = 0;
};

} // namespace kv::sys
