#pragma once
// Who runs the program, on which computer and in which session, as the system tells it: what the
// menu items' conditions ask (core/identity.h).
//
// Some answers may have to come from a domain controller (the groups named in conditions, the
// units, the site, the computer's groups): a form of this service asks each of them at most once
// while the program runs and keeps the answer, and its callers ask only off the window's thread
// (through the refresh's CallWaiter), so that the window never waits on a controller.

#include "core/identity.h"

namespace kv::ui {

class IdentityService : public Identity {
public:
    virtual ~IdentityService() = default;
    // Whether the system knows a group (or any account) of that name, for the menu check: No for
    // a name that no one knows, Unknown when no one answered.
    virtual Membership groupKnown(const std::string& group) = 0;
};

} // namespace kv::ui
