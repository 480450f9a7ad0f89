#pragma once
// The values of the registry that the programs read: the policies that group policy writes.
// Texts are Windows-1251.

#include "core/policy.h"

#include <optional>
#include <string>

namespace kv::sys {

enum class RegistryRoot { LocalMachine, CurrentUser };

class Registry {
public:
    virtual ~Registry() = default;
    // The value of that name under the key, a text (REG_SZ) or a number (REG_DWORD); none when the
    // key or the value is missing, cannot be read or is of another type.
    virtual std::optional<PolicyValue> value(RegistryRoot root, const std::string& key, const std::string& name) = 0;
};

// The policies as `registry` holds them: the computer's under HKEY_LOCAL_MACHINE, the user's under
// HKEY_CURRENT_USER. The registry outlives the lookup.
PolicyLookup PoliciesIn(Registry& registry);

} // namespace kv::sys
