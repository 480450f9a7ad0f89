#pragma once
// An identity told by the test: a user, a computer and a session as plain fields, groups as
// sets of names, and the questions asked, in order, so that a test sees which ones a condition
// needed.

#include "core/cp1251.h"
#include "sys/identity.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kv::test {

class FakeIdentity : public sys::IdentityService {
public:
    std::string user = "ivanov";
    std::string computer = "PC-01";
    // Folded names; a group in `unknownGroups` stands for one that no controller answered for.
    // The system knows the groups of the user and of the computer, and those in `otherGroups`.
    std::set<std::string> userGroups, computerGroups, unknownGroups, otherGroups;
    std::optional<std::string> userDn, computerDn, siteName;
    std::optional<WindowsVersion> version = WindowsVersion{10, 0, 19045, false};
    bool is64 = true;
    bool remote = false;
    std::vector<Ipv4Address> addresses;
    std::map<std::string, std::string> variables;

    // What the domain tells of other users, by the folded user name, for a view as one of them;
    // the users of this computer offered for such a view.
    struct Other {
        std::set<std::string> userGroups, computerGroups;
        std::optional<std::string> userDn, computerDn, siteName;
    };
    std::map<std::string, Other> others;
    std::vector<std::string> localUsers;

    std::vector<std::string> asked;
    // The thread of each question, in the same order.
    std::vector<std::thread::id> askedOn;

    std::string userName() override { return ask("user", user); }
    Membership userInGroup(const std::string& group) override {
        note("userInGroup " + group);
        return member(userGroups, group);
    }
    std::string computerName() override { return ask("computer", computer); }
    Membership computerInGroup(const std::string& group) override {
        note("computerInGroup " + group);
        return member(computerGroups, group);
    }
    std::optional<std::string> userDistinguishedName() override { return ask("userDn", userDn); }
    std::optional<std::string> computerDistinguishedName() override { return ask("computerDn", computerDn); }
    std::optional<std::string> site() override { return ask("site", siteName); }
    std::optional<WindowsVersion> windowsVersion() override { return ask("version", version); }
    bool is64Bit() override { return ask("is64", is64); }
    bool remoteSession() override { return ask("remote", remote); }
    std::vector<Ipv4Address> ipv4Addresses() override { return ask("addresses", addresses); }
    Membership groupKnown(const std::string& group) override {
        note("groupKnown " + group);
        if (unknownGroups.count(FoldedText(group)))
            return Membership::Unknown;
        const std::string folded = FoldedText(group);
        return userGroups.count(folded) || computerGroups.count(folded) || otherGroups.count(folded) ? Membership::Yes
                                                                                                     : Membership::No;
    }
    // The user as `others` tells of them, on the computer and with the system given; a user it
    // does not know is in no group. The networks and the variables are this one's.
    std::unique_ptr<sys::IdentityService> viewedAs(const sys::ViewedPerson& person) override {
        note("viewedAs " + person.user + " " + person.computer);
        auto viewed = std::make_unique<FakeIdentity>();
        viewed->user = person.user;
        viewed->computer = person.computer;
        viewed->version = person.version;
        viewed->is64 = person.is64Bit;
        viewed->remote = person.remoteSession;
        viewed->addresses = addresses;
        viewed->variables = variables;
        viewed->userDn = viewed->computerDn = viewed->siteName = std::nullopt;
        if (const auto found = others.find(FoldedText(person.user)); found != others.end()) {
            viewed->userGroups = found->second.userGroups;
            viewed->computerGroups = found->second.computerGroups;
            viewed->userDn = found->second.userDn;
            viewed->computerDn = found->second.computerDn;
            viewed->siteName = found->second.siteName;
        }
        return viewed;
    }
    std::vector<std::string> localUsersOffered() override { return ask("localUsers", localUsers); }
    std::string environment(const std::string& name) override {
        note("environment " + name);
        for (const auto& [variable, value] : variables)
            if (EqualsIgnoreCase(variable, name))
                return value;
        return {};
    }

private:
    void note(std::string question) {
        asked.push_back(std::move(question));
        askedOn.push_back(std::this_thread::get_id());
    }
    template <class T> T ask(const char* question, const T& answer) {
        note(question);
        return answer;
    }
    Membership member(const std::set<std::string>& groups, const std::string& group) const {
        if (unknownGroups.count(FoldedText(group)))
            return Membership::Unknown;
        return groups.count(FoldedText(group)) ? Membership::Yes : Membership::No;
    }
};

} // namespace kv::test
