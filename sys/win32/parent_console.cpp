/*
 * Picks the output once, in the constructor, and sends each line there in the form it takes. A
 * usable inherited handle wins; only without one is the parent's console attached and opened.
 * Failed writes are not reported.
 */
#include "parent_console.h"

#include "text.h"

#include <string>

namespace kv::sys::win32 {

ParentConsole::ParentConsole() {
    // A handle inherited from the starter: a redirection, or a console it handed down.
    HANDLE inherited = GetStdHandle(STD_OUTPUT_HANDLE);
    if (inherited && inherited != INVALID_HANDLE_VALUE && GetFileType(inherited) != FILE_TYPE_UNKNOWN) {
        out_ = inherited;
    } else if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        out_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
        // Only a handle opened here is closed by the destructor; an inherited one is left alone.
        opened_ = out_ != INVALID_HANDLE_VALUE;
    }
    DWORD mode = 0;
    // GetConsoleMode succeeds for console handles only, so an inherited console is recognised too,
    // and a file or pipe gets bytes.
    console_ = out_ != INVALID_HANDLE_VALUE && GetConsoleMode(out_, &mode);
}

ParentConsole::~ParentConsole() {
    if (opened_)
        CloseHandle(out_);
}

void ParentConsole::writeLine(std::string_view line) {
    if (out_ == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    if (console_) {
        const std::wstring wide = Wide(line) + L"\r\n";
        WriteConsoleW(out_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    const std::string bytes = std::string(line) + "\r\n";
    WriteFile(out_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

} // namespace kv::sys::win32
