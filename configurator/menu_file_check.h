#pragma once
// The whole check of a menu file on this computer ("Проверить меню", kvilon_config /check): its
// text, then the servers of its paths and its icon files.

#include "core/check_finding.h"
#include "core/environment.h"
#include "sys/dead_server_cache.h"

#include <string>

namespace kv {

// A file that is missing or cannot be read is the one finding, an error.
Findings CheckMenuFile(const std::string& path, ui::DeadServerCache& files, const EnvLookup& environment);

} // namespace kv
