/*
 * Gathers once what the domain tells of a chosen user and computer, then settles group conditions
 * from that stored answer. AskAbout turns names into SIDs, and those into groups, distinguished
 * names and a site. Later, member passes the stored groups to MemberBySid, which asks only for the
 * SID of the condition's group.
 */
#include "another_user_identity.h"

#include <algorithm>

namespace kv::sys {

Membership MemberBySid(const std::optional<std::vector<SidText>>& groups, const std::string& group,
                       AccountAnswers& answers) {
    const std::optional<std::optional<SidText>> sid = answers.sidOf(group);
    if (!sid)
        return Membership::Unknown;
    if (!*sid)
        return Membership::No; // a name no one knows is a group no one is in
    // Checked after the name: a group that does not exist gives No even when the person's groups
    // were not told.
    if (!groups)
        return Membership::Unknown;
    return std::find(groups->begin(), groups->end(), **sid) != groups->end() ? Membership::Yes : Membership::No;
}

Membership AnotherUserIdentity::member(const std::optional<std::vector<SidText>>& groups, const std::string& group) {
    return MemberBySid(groups, group, answers_);
}

AnotherUser AskAbout(const ViewedPerson& person, AccountAnswers& answers) {
    AnotherUser found{person, {}, {}, {}, {}, {}};
    if (const std::optional<std::optional<SidText>> user = answers.sidOf(person.user); user && *user) {
        found.userGroups = answers.groupsOf(**user);
        found.userDn = answers.dnOf(**user);
    }
    // After a silent domain the groups stay none, so conditions come out Unknown instead of being
    // judged by local groups alone.
    if (!found.userGroups && !answers.silent()) {
        std::vector<SidText> local;
        for (const std::string& group : answers.accounts().localGroupsOf(person.user))
            if (const std::optional<std::optional<SidText>> sid = answers.sidOf(group); sid && *sid)
                local.push_back(**sid);
        // An empty list would turn every known group into a No; none keeps it Unknown.
        if (!local.empty())
            found.userGroups = std::move(local);
    }
    // A computer's account name ends in a dollar sign: PC7 is looked up as PC7$.
    if (const std::optional<std::optional<SidText>> computer = answers.sidOf(person.computer + "$");
        computer && *computer) {
        found.computerGroups = answers.groupsOf(**computer);
        found.computerDn = answers.dnOf(**computer);
    }
    found.site = answers.siteOf(person.computer);
    return found;
}

} // namespace kv::sys
