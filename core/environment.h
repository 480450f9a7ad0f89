#pragma once
#include <functional>
#include <string>

namespace kv {

// Looks a variable up by name: its whole value, or the empty text when it is not set. An empty
// name has no value.
using EnvLookup = std::function<std::string(const std::string& name)>;

// The process environment, by the platform's rule for names (letter case ignored on Windows).
std::string ProcessEnvironment(const std::string& name);

} // namespace kv
