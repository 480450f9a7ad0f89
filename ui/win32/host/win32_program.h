#pragma once
// What every program's main routine sets up first: DLLs from the system folder only, the host of
// the window system, the system services, and the application object with the name and icon
// that the executable gives it.

#include "sys/win32/services.h"
#include "ui/application.h"
#include "win32_host.h"
#include "win32_hotkeys.h"

namespace kv::ui::win32 {

class Win32Program {
public:
    Win32Program();
    Win32Program(const Win32Program&) = delete;
    Win32Program& operator=(const Win32Program&) = delete;

    // Titled with the executable's name without its extension, as the system calls a program
    // that gave itself no title; its icon is the executable's main icon.
    ui::Application& application() { return application_; }
    sys::SystemServices services() { return services_.services(); }
    Win32Host& host() { return host_; }
    sys::GlobalHotkeys& hotkeys() { return hotkeys_; }

private:
    // Before every other member: setting up the host already loads DLLs.
    struct DllSearchInSystemFolder {
        DllSearchInSystemFolder();
    } dllSearch_;
    Win32Host host_;
    sys::win32::Win32Services services_;
    ui::Application application_;
    Win32Hotkeys hotkeys_{application_};
};

} // namespace kv::ui::win32
