// Where the programs look for their policies in the registry.

#include "sys/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::sys {
namespace {

class AskedRegistry : public Registry {
public:
    std::optional<PolicyValue> value(RegistryRoot root, const std::string& key, const std::string& name) override {
        asked.push_back((root == RegistryRoot::LocalMachine ? "HKLM\\" : "HKCU\\") + key + " " + name);
        return PolicyValue(std::string(root == RegistryRoot::LocalMachine ? "machine" : "user"));
    }
    std::vector<std::string> asked;
};

TEST(PoliciesIn, AsksTheComputersKeyAndTheUsers) {
    AskedRegistry registry;
    const PolicyLookup policies = PoliciesIn(registry);
    EXPECT_EQ(policies(PolicyScope::Machine, "MenuPath"), PolicyValue(std::string("machine")));
    EXPECT_EQ(policies(PolicyScope::User, "Hotkey"), PolicyValue(std::string("user")));
    EXPECT_EQ(registry.asked, (std::vector<std::string>{"HKLM\\Software\\Policies\\Kvilon MenuPath",
                                                        "HKCU\\Software\\Policies\\Kvilon Hotkey"}));
}

} // namespace
} // namespace kv::sys
