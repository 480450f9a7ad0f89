#pragma once
// The questions about accounts as Windows answers them: LookupAccountNameW (advapi32), the
// distinguished names from secur32 (GetUserNameExW, GetComputerObjectNameW, TranslateNameW), the
// site and this computer's users from netapi32 (DsGetSiteNameW, NetUserEnum,
// NetUserGetLocalGroups, NetGetJoinInformation), the groups of an account from authz. secur32, netapi32 and authz are
// loaded at their first use from the system folder. A call fails as "no answer" only with an
// error that says that no controller answered; any other failure is an answer that there is
// nothing to tell.
//
// These calls may wait on a domain controller: they are asked through sys::AccountAnswers, on the
// refresh's worker thread, never on a window's thread.

#include "sys/accounts.h"

namespace kv::sys::win32 {

class Win32Accounts : public sys::Accounts {
public:
    sys::Reply<sys::SidText> accountSid(const std::string& name) override;
    sys::Reply<std::vector<sys::SidText>> accountGroups(const sys::SidText& account) override;
    sys::Reply<std::string> accountDn(const sys::SidText& account) override;
    sys::Reply<std::string> ownUserDn() override;
    sys::Reply<std::string> ownComputerDn() override;
    sys::Reply<std::string> site(const std::string& computer) override;
    bool joinedToDomain() override;
    std::vector<std::string> localUsers() override;
    std::vector<std::string> localGroupsOf(const std::string& user) override;
};

// The text of a SID ("S-1-5-32-544"), as SIDs travel; empty when it cannot be told.
sys::SidText SidTextOf(void* sid);

} // namespace kv::sys::win32
