#pragma once
#include "sys/shell.h"

namespace kv::sys::win32 {

// The shell may hand a document to an extension that needs COM on the calling thread, so the
// shell object holds a single-threaded apartment on the thread that creates it, for as long as
// it lives. Create it on the window thread and call it from there only.
class Win32Shell : public sys::Shell {
public:
    Win32Shell();
    ~Win32Shell() override;
    Win32Shell(const Win32Shell&) = delete;
    Win32Shell& operator=(const Win32Shell&) = delete;

    std::uint32_t open(sys::WindowHandle owner, const std::string& file, const std::string& parameters) override;

private:
    bool comInitialised_ = false;
};

} // namespace kv::sys::win32
