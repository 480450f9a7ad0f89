#pragma once
// The part of the menu check that asks this computer: servers that do not answer for the items'
// commands and check paths, and the icon files beside the menu.

#include "core/check_finding.h"
#include "core/environment.h"
#include "core/ini_image.h"
#include "sys/dead_server_cache.h"

#include <string_view>

namespace kv {

// `menuFolder` holds the menu file, without a trailing backslash. Each network place (a server,
// or a drive that may be mapped to one) is asked once, by the first path that lies on it.
void CheckMenuPaths(const IniImage& menu, std::string_view menuFolder, sys::DeadServerCache& files,
                    const EnvLookup& environment, Findings& out);

} // namespace kv
