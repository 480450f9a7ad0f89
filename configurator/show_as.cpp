/*
 * Takes a person from a modal box, fetches that person's identity through the waiter and installs
 * it in the shared IdentityInView for the refresh; leaving at an earlier step keeps the view as it
 * was.
 */
#include "show_as.h"

#include "core/cp1251.h"
#include "off_window.h"
#include "show_as_box.h"

#include <memory>
#include <optional>
#include <vector>

namespace kv {
namespace {

// The box opens with this user on this computer, as the system tells of them.
sys::ViewedPerson OwnPerson(sys::IdentityService& own) {
    sys::ViewedPerson person{own.userName(), own.computerName(), {}, own.is64Bit(), own.remoteSession()};
    // An unknown version becomes 10.0.19045, which the box shows as "10".
    person.version = own.windowsVersion().value_or(WindowsVersion{10, 0, 19045, false});
    return person;
}

} // namespace

void ShowAs::choose() {
    // A command kept back by the lock starts over later, so the mode is tested as it is then.
    if (window_.treeLock.keepsBack([this] { choose(); }) || window_.SetupMode)
        return;
    sys::IdentityService& own = identity_.own();
    sys::CallWaiter& waiter = window_.services.files.waiter();
    std::optional<sys::ViewedPerson> person = identity_.viewed();
    std::vector<std::string> localUsers;
    if (!AskOffTheWindow(window_, [&] {
            // With a view already on, the box opens with that person again.
            if (!person)
                person = waiter.run(own, [](sys::IdentityService& asked) { return OwnPerson(asked); });
            localUsers = waiter.run(own, &sys::IdentityService::localUsersOffered);
        }))
        return;
    TShowAsBox box(window_.application, *person, localUsers);
    box.showModal();
    if (!box.confirmed())
        return;
    std::unique_ptr<sys::IdentityService> viewed;
    if (!AskOffTheWindow(window_, [&] { viewed = waiter.run(own, &sys::IdentityService::viewedAs, *box.confirmed()); }))
        return;
    // Must precede the refresh, whose walks ask this identity.
    identity_.view(std::move(viewed), *box.confirmed());
    refresh_.Load2();
    tell();
}

void ShowAs::tell() {
    if (const std::optional<sys::ViewedPerson>& person = identity_.viewed())
        window_.stat1.setText(std::string("Вид: пользователь "_cp) + person->user + std::string(" на компьютере "_cp) +
                              person->computer);
}

} // namespace kv
