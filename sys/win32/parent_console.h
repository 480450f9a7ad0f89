#pragma once
// Lines for the console of whoever started a GUI-subsystem program: kvilon_config /check prints
// its report there. Output that was redirected (to a file, a pipe) gets the Windows-1251 bytes of
// every text of the system; a console gets the characters themselves. With neither, the lines go
// nowhere and only the exit code speaks.

#include <windows.h>

#include <string_view>

namespace kv::sys::win32 {

class ParentConsole {
public:
    ParentConsole();
    ~ParentConsole();
    ParentConsole(const ParentConsole&) = delete;
    ParentConsole& operator=(const ParentConsole&) = delete;

    // Writes the line with CR LF after it.
    void writeLine(std::string_view line);

private:
    HANDLE out_ = INVALID_HANDLE_VALUE;
    bool console_ = false; // out_ is a console screen, written in UTF-16
    bool opened_ = false;  // out_ was opened here and is closed with the object
};

} // namespace kv::sys::win32
