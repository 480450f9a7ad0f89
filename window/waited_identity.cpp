#include "waited_identity.h"

#include "core/cp1251.h"

namespace kv {

std::string WaitedIdentity::userName() {
    return once(userName_, &sys::IdentityService::userName);
}

Membership WaitedIdentity::userInGroup(const std::string& group) {
    return once(userGroups_[FoldedText(group)], &sys::IdentityService::userInGroup, group);
}

std::string WaitedIdentity::computerName() {
    return once(computerName_, &sys::IdentityService::computerName);
}

Membership WaitedIdentity::computerInGroup(const std::string& group) {
    return once(computerGroups_[FoldedText(group)], &sys::IdentityService::computerInGroup, group);
}

std::optional<std::string> WaitedIdentity::userDistinguishedName() {
    return once(userDn_, &sys::IdentityService::userDistinguishedName);
}

std::optional<std::string> WaitedIdentity::computerDistinguishedName() {
    return once(computerDn_, &sys::IdentityService::computerDistinguishedName);
}

std::optional<std::string> WaitedIdentity::site() {
    return once(site_, &sys::IdentityService::site);
}

std::optional<WindowsVersion> WaitedIdentity::windowsVersion() {
    return once(version_, &sys::IdentityService::windowsVersion);
}

bool WaitedIdentity::is64Bit() {
    return once(is64_, &sys::IdentityService::is64Bit);
}

bool WaitedIdentity::remoteSession() {
    return once(remote_, &sys::IdentityService::remoteSession);
}

std::vector<Ipv4Address> WaitedIdentity::ipv4Addresses() {
    return once(addresses_, &sys::IdentityService::ipv4Addresses);
}

std::string WaitedIdentity::environment(const std::string& name) {
    return once(environment_[FoldedText(name)], &sys::IdentityService::environment, name);
}

} // namespace kv
