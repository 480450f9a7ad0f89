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
ui::ViewedPerson OwnPerson(ui::IdentityService& own) {
    ui::ViewedPerson person{own.userName(), own.computerName(), {}, own.is64Bit(), own.remoteSession()};
    person.version = own.windowsVersion().value_or(WindowsVersion{10, 0, 19045, false});
    return person;
}

} // namespace

void ShowAs::choose() {
    if (window_.treeLock.keepsBack([this] { choose(); }) || window_.SetupMode)
        return;
    ui::IdentityService& own = identity_.own();
    ui::CallWaiter& waiter = window_.services.files.waiter();
    std::optional<ui::ViewedPerson> person = identity_.viewed();
    std::vector<std::string> localUsers;
    if (!AskOffTheWindow(window_, [&] {
            if (!person)
                person = waiter.run(own, [](ui::IdentityService& asked) { return OwnPerson(asked); });
            localUsers = waiter.run(own, &ui::IdentityService::localUsersOffered);
        }))
        return;
    TShowAsBox box(window_.application, *person, localUsers);
    box.showModal();
    if (!box.confirmed())
        return;
    std::unique_ptr<ui::IdentityService> viewed;
    if (!AskOffTheWindow(window_, [&] { viewed = waiter.run(own, &ui::IdentityService::viewedAs, *box.confirmed()); }))
        return;
    identity_.view(std::move(viewed), *box.confirmed());
    refresh_.Load2();
    tell();
}

void ShowAs::tell() {
    if (const std::optional<ui::ViewedPerson>& person = identity_.viewed())
        window_.stat1.setText(std::string("Вид: пользователь "_cp) + person->user + std::string(" на компьютере "_cp) +
                              person->computer);
}

} // namespace kv
