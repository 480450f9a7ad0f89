#pragma once
// The system services of a Windows program, made once by its main routine on the window thread
// and handed to its main window as sys::SystemServices.

#include "file_system.h"
#include "sys/dead_server_cache.h"
#include "sys/system_services.h"
#include "sys/win32/icon_system.h"
#include "sys/win32/identity.h"
#include "sys/win32/registry.h"
#include "sys/win32/shell.h"
#include "sys/win32/system_info.h"
#include "sys/win32/version_info.h"

namespace kv::sys::win32 {

class Win32Services {
public:
    Win32Services() = default;
    Win32Services(const Win32Services&) = delete;
    Win32Services& operator=(const Win32Services&) = delete;

    sys::SystemServices services() { return {files_, shell_, icons_, system_, versions_, registry_, identity_}; }

private:
    Win32FileSystem disk_;
    sys::DeadServerCache files_{disk_};
    Win32Shell shell_;
    Win32IconSystem icons_{files_};
    Win32SystemInfo system_;
    Win32VersionInfoReader versions_;
    Win32Registry registry_;
    Win32Identity identity_;
};

} // namespace kv::sys::win32
