#pragma once
// The identity as one walk over the menu asks it: each question goes to the refresh's worker
// thread, so that the window never waits on a domain controller, and is asked once per walk,
// however many items' conditions need its answer. Only a menu with conditions asks at all.

#include "core/identity.h"
#include "sys/call_waiter.h"
#include "sys/identity.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv {

class WaitedIdentity : public Identity {
public:
    WaitedIdentity(sys::IdentityService& service, sys::CallWaiter& waiter) : service_(service), waiter_(waiter) {}

    std::string userName() override;
    Membership userInGroup(const std::string& group) override;
    std::string computerName() override;
    Membership computerInGroup(const std::string& group) override;
    std::optional<std::string> userDistinguishedName() override;
    std::optional<std::string> computerDistinguishedName() override;
    std::optional<std::string> site() override;
    std::optional<WindowsVersion> windowsVersion() override;
    bool is64Bit() override;
    bool remoteSession() override;
    std::vector<Ipv4Address> ipv4Addresses() override;
    std::string environment(const std::string& name) override;

private:
    // The answer kept in `slot`, asked through the worker the first time.
    template <class T, class Call, class... Inputs> T once(std::optional<T>& slot, Call call, const Inputs&... inputs) {
        if (!slot)
            slot.emplace(waiter_.run(service_, call, inputs...));
        return *slot;
    }

    sys::IdentityService& service_;
    sys::CallWaiter& waiter_;
    std::optional<std::string> userName_, computerName_;
    std::optional<std::optional<std::string>> userDn_, computerDn_, site_;
    std::optional<std::optional<WindowsVersion>> version_;
    std::optional<bool> is64_, remote_;
    std::optional<std::vector<Ipv4Address>> addresses_;
    // By the folded name.
    std::map<std::string, std::optional<Membership>> userGroups_, computerGroups_;
    std::map<std::string, std::optional<std::string>> environment_;
};

} // namespace kv
