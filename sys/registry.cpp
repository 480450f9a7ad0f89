#include "registry.h"

namespace kv::sys {

PolicyLookup PoliciesIn(Registry& registry) {
    return [&registry](PolicyScope scope, std::string_view name) {
        const RegistryRoot root =
            scope == PolicyScope::Machine ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
        return registry.value(root, std::string(kPolicyKey), std::string(name));
    };
}

} // namespace kv::sys
