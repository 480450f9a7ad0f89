#pragma once
// kvilon_config /check [menu file]: the menu check from the command line, for administrators and
// their scripts. It prints a line per finding and a summary, and its exit code says what it
// found: 0 nothing, 1 warnings, 2 errors or a file that cannot be read. Checking the menu of the
// settings, it first prints the three settings that a policy may set, each with where it came
// from.

#include "core/environment.h"
#include "core/menu_check.h"
#include "core/policy.h"
#include "sys/dead_server_cache.h"

#include <functional>
#include <string>
#include <vector>

namespace kv {

// Whether the command line (the arguments after the program's name) asks for the check:
// "/check" first, in any letter case.
bool IsCheckCommand(const std::vector<std::string>& arguments);

struct CheckCommandSeams {
    sys::DeadServerCache& files;
    std::string executablePath; // the settings file lies beside it
    const EnvLookup& environment;
    std::function<void(const std::string& line)> print;
    PolicyLookup policies;
    menu_check::GroupLookup groups;
};

// Checks the file named after "/check", or else the menu file that "start.ini" names (which must
// exist: a check creates nothing), prints the report and returns the exit code.
int RunCheckCommand(const std::vector<std::string>& arguments, const CheckCommandSeams& seams);

} // namespace kv
