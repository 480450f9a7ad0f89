#pragma once
// Everything the main windows ask of the operating system, in one bundle: the program's main
// routine fills it with the Win32 services, tests with fakes.

#include "core/file_system.h"
#include "icons.h"
#include "identity.h"
#include "registry.h"
#include "shell.h"
#include "system_info.h"
#include "version_info.h"

namespace kv::sys {

class DeadServerCache;

struct SystemServices {
    // File tests, reads and writes of the menu; a dead server counts once per refresh.
    DeadServerCache& files;
    Shell& shell;
    IconSystem& icons;
    SystemInfo& system;
    VersionInfoReader& versions;
    // The policies over "start.ini".
    Registry& registry;
    // What the items' conditions ask of the user, the computer and the session.
    IdentityService& identity;
};

} // namespace kv::sys
