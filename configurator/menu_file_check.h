#pragma once
// The whole check of a menu file on this computer ("Проверить меню", kvilon_config /check): its
// text, then the servers of its paths and its icon files, then the groups its conditions name.

#include "core/check_finding.h"
#include "core/environment.h"
#include "core/menu_check.h"
#include "sys/dead_server_cache.h"

#include <string>

namespace kv {

// A file that is missing or cannot be read is the one finding, an error. The window asks `groups`
// through the refresh's worker, like the files.
Findings CheckMenuFile(const std::string& path, sys::DeadServerCache& files, const EnvLookup& environment,
                       const menu_check::GroupLookup& groups);

} // namespace kv
