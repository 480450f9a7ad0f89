#pragma once
// The identity of someone else, for the view of the menu as they would see it: the user and the
// computer, the Windows and the session that the administrator gave, and what the domain told of
// them once, when the view began. Their groups are compared with the groups named in conditions
// by SID, as the own identity compares them. The networks and the environment are answered from
// here, since no one can tell those of another computer and another user.

#include "account_answers.h"
#include "identity.h"

#include <optional>
#include <string>
#include <vector>

namespace kv::sys {

struct AnotherUser {
    ViewedPerson person;
    // None where the domain did not tell.
    std::optional<std::vector<SidText>> userGroups, computerGroups;
    std::optional<std::string> userDn, computerDn, site;
};

// Asks the domain about the person: the user's groups and unit, the computer's groups, unit and
// site. Without a domain, a user of this computer has their local groups.
AnotherUser AskAbout(const ViewedPerson& person, AccountAnswers& answers);

class AnotherUserIdentity : public IdentityService {
public:
    // `here` answers for the networks, the environment and the names that the system knows.
    AnotherUserIdentity(AnotherUser user, AccountAnswers& answers, IdentityService& here)
        : user_(std::move(user)), answers_(answers), here_(here) {}

    std::string userName() override { return user_.person.user; }
    Membership userInGroup(const std::string& group) override { return member(user_.userGroups, group); }
    std::string computerName() override { return user_.person.computer; }
    Membership computerInGroup(const std::string& group) override { return member(user_.computerGroups, group); }
    std::optional<std::string> userDistinguishedName() override { return user_.userDn; }
    std::optional<std::string> computerDistinguishedName() override { return user_.computerDn; }
    std::optional<std::string> site() override { return user_.site; }
    std::optional<WindowsVersion> windowsVersion() override { return user_.person.version; }
    bool is64Bit() override { return user_.person.is64Bit; }
    bool remoteSession() override { return user_.person.remoteSession; }
    std::vector<Ipv4Address> ipv4Addresses() override { return here_.ipv4Addresses(); }
    std::string environment(const std::string& name) override { return here_.environment(name); }
    Membership groupKnown(const std::string& group) override { return here_.groupKnown(group); }
    std::unique_ptr<IdentityService> viewedAs(const ViewedPerson& person) override { return here_.viewedAs(person); }
    std::vector<std::string> localUsersOffered() override { return here_.localUsersOffered(); }

private:
    Membership member(const std::optional<std::vector<SidText>>& groups, const std::string& group);

    const AnotherUser user_;
    AccountAnswers& answers_;
    IdentityService& here_;
};

// Whether the SID of `group`, as `answers` tell it, is among `groups`: unknown when either is.
Membership MemberBySid(const std::optional<std::vector<SidText>>& groups, const std::string& group,
                       AccountAnswers& answers);

} // namespace kv::sys
