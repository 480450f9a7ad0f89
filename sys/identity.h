#pragma once
// Who runs the program, on which computer and in which session, as the system tells it: what the
// menu items' conditions ask (core/identity.h).
//
// Some answers may have to come from a domain controller (the groups named in conditions, the
// units, the site, the computer's groups): a form of this service asks each of them at most once
// while the program runs and keeps the answer, and its callers ask only off the window's thread
// (through the refresh's CallWaiter), so that the window never waits on a controller.

#include "core/identity.h"

#include <memory>
#include <string>
#include <vector>

namespace kv::sys {

// Someone whom the configurator shows the menu as: a user on a computer, with the Windows and
// the session that the administrator sets for them.
struct ViewedPerson {
    std::string user;
    std::string computer;
    WindowsVersion version;
    bool is64Bit = true;
    bool remoteSession = false;
};

class IdentityService : public Identity {
public:
    virtual ~IdentityService() = default;
    // Whether the system knows a group (or any account) of that name, for the menu check: No for
    // a name that no one knows, Unknown when no one answered.
    virtual Membership groupKnown(const std::string& group) = 0;
    // That person as the domain tells of them, asked now: the user's groups, the computer's groups,
    // their units and the computer's site; without a domain, a user of this computer with their
    // local groups. The networks and the environment are this computer's and this user's: no one
    // can tell those of another. May wait on a controller.
    virtual std::unique_ptr<IdentityService> viewedAs(const ViewedPerson& person) = 0;
    // The users of this computer, offered for such a view when no domain answers for it; empty in
    // a domain.
    virtual std::vector<std::string> localUsersOffered() = 0;
};

} // namespace kv::sys
