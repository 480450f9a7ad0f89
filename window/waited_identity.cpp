#include "waited_identity.h"

#include "core/cp1251.h"

namespace kv {

std::string WaitedIdentity::userName() {
    return once(userName_, &ui::IdentityService::userName);
}

Membership WaitedIdentity::userInGroup(const std::string& group) {
    return once(userGroups_[FoldedText(group)], &ui::IdentityService::userInGroup, group);
}

std::string WaitedIdentity::computerName() {
    return once(computerName_, &ui::IdentityService::computerName);
}

Membership WaitedIdentity::computerInGroup(const std::string& group) {
    return once(computerGroups_[FoldedText(group)], &ui::IdentityService::computerInGroup, group);
}

std::optional<std::string> WaitedIdentity::userDistinguishedName() {
    return once(userDn_, &ui::IdentityService::userDistinguishedName);
}

std::optional<std::string> WaitedIdentity::computerDistinguishedName() {
    return once(computerDn_, &ui::IdentityService::computerDistinguishedName);
}

std::optional<std::string> WaitedIdentity::site() {
    return once(site_, &ui::IdentityService::site);
}

std::optional<WindowsVersion> WaitedIdentity::windowsVersion() {
    return once(version_, &ui::IdentityService::windowsVersion);
}

bool WaitedIdentity::is64Bit() {
    return once(is64_, &ui::IdentityService::is64Bit);
}

bool WaitedIdentity::remoteSession() {
    return once(remote_, &ui::IdentityService::remoteSession);
}

std::vector<Ipv4Address> WaitedIdentity::ipv4Addresses() {
    return once(addresses_, &ui::IdentityService::ipv4Addresses);
}

std::string WaitedIdentity::environment(const std::string& name) {
    return once(environment_[FoldedText(name)], &ui::IdentityService::environment, name);
}

} // namespace kv
