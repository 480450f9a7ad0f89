#pragma once
// The identity that the configurator's walks ask: this user's on this computer, or, while the
// administrator looks at the menu as someone else ("Показать как…"), that person's. The walks
// take it in place of the system's, through the window's services.
//
// The view changes only on the window's thread, outside a walk: the tree lock keeps the command
// back while one runs, and the worker asks only within one.

#include "sys/identity.h"

#include <memory>
#include <optional>

namespace kv {

class IdentityInView : public sys::IdentityService {
public:
    explicit IdentityInView(sys::IdentityService& own) : own_(own) {}

    sys::IdentityService& own() { return own_; }
    // Whom the menu is shown as; none while it is this user's own view.
    const std::optional<sys::ViewedPerson>& viewed() const { return person_; }
    void view(std::unique_ptr<sys::IdentityService> identity, sys::ViewedPerson person) {
        other_ = std::move(identity);
        person_ = std::move(person);
    }
    void end() {
        other_.reset();
        person_.reset();
    }

    std::string userName() override { return current().userName(); }
    Membership userInGroup(const std::string& group) override { return current().userInGroup(group); }
    std::string computerName() override { return current().computerName(); }
    Membership computerInGroup(const std::string& group) override { return current().computerInGroup(group); }
    std::optional<std::string> userDistinguishedName() override { return current().userDistinguishedName(); }
    std::optional<std::string> computerDistinguishedName() override { return current().computerDistinguishedName(); }
    std::optional<std::string> site() override { return current().site(); }
    std::optional<WindowsVersion> windowsVersion() override { return current().windowsVersion(); }
    bool is64Bit() override { return current().is64Bit(); }
    bool remoteSession() override { return current().remoteSession(); }
    std::vector<Ipv4Address> ipv4Addresses() override { return current().ipv4Addresses(); }
    std::string environment(const std::string& name) override { return current().environment(name); }
    // What the system knows, and whom else it can show the menu as, are the system's own answers.
    Membership groupKnown(const std::string& group) override { return own_.groupKnown(group); }
    std::unique_ptr<sys::IdentityService> viewedAs(const sys::ViewedPerson& person) override {
        return own_.viewedAs(person);
    }
    std::vector<std::string> localUsersOffered() override { return own_.localUsersOffered(); }

private:
    sys::IdentityService& current() { return other_ ? *other_ : own_; }

    sys::IdentityService& own_;
    std::unique_ptr<sys::IdentityService> other_;
    std::optional<sys::ViewedPerson> person_;
};

} // namespace kv
