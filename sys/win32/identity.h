#pragma once
// The identity from the system: the user and the groups of the process token, the computer, the
// Windows version, the session and the IPv4 addresses from local calls (iphlpapi loaded at its
// first use from the system folder); the units, the site, the computer's groups and the SIDs of
// the groups named in conditions from the domain (Win32Accounts), through sys::AccountAnswers:
// each asked at most once per start, none asked again once a controller gave no answer, the last
// answers kept in the program's local folder for a start without the network.
//
// Safe to ask from any thread; the callers ask only off the window's thread.

#include "accounts.h"
#include "local_folder.h"
#include "sys/account_answers.h"
#include "sys/identity.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kv::sys::win32 {

class Win32Identity : public sys::IdentityService {
public:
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
    Membership groupKnown(const std::string& group) override;
    std::unique_ptr<sys::IdentityService> viewedAs(const sys::ViewedPerson& person) override;
    std::vector<std::string> localUsersOffered() override;

private:
    std::vector<sys::SidText> tokenGroups();

    Win32Accounts accounts_;
    Win32LocalFolder folder_;
    sys::AccountAnswers answers_{accounts_, &folder_};
    std::mutex lock_;
    std::optional<std::vector<sys::SidText>> tokenGroups_;
};

} // namespace kv::sys::win32
