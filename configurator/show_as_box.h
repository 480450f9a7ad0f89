#pragma once
// The box of "Показать как…": whom the administrator wants to see the menu as, a user on a
// computer, with the Windows, its width and the kind of session set by hand, since no one can
// ask those of a computer from afar. Data in, data out: only "Показать" gives the person back.

#include "sys/identity.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class TShowAsBox : public ui::Form {
public:
    // Filled with `person`; `localUsers`, when there are any, are offered under the user's name.
    TShowAsBox(ui::Application& application, const sys::ViewedPerson& person,
               const std::vector<std::string>& localUsers);

    const std::optional<sys::ViewedPerson>& confirmed() const { return confirmed_; }

    void btnShowClick();
    void btn64Click();
    void btnRemoteClick();

    ui::Label lblUser;
    ui::Edit edtUser;
    // The users of this computer, when no domain answers for it.
    ui::Label lblLocalUsers;
    ui::Label lblComputer;
    ui::Edit edtComputer;
    ui::Label lblWindows;
    ui::Edit edtWindows;
    // Each shows its state in its caption and changes it when pressed.
    ui::Button btn64;
    ui::Button btnRemote;
    // What stands in the way of "Показать", when something does.
    ui::Label lblState;
    ui::Button btnShow;
    ui::Button btnCancel;

private:
    void showSwitches();

    bool is64_;
    bool remote_;
    std::optional<sys::ViewedPerson> confirmed_;
};

// The Windows of a text as the box takes it, the words of the conditions: "7", "8", "8.1", "10",
// "11", each optionally followed by "сервер" ("server"); none for any other text.
std::optional<WindowsVersion> WindowsOfText(std::string_view text);
// The text for a version, as the box shows it.
std::string TextOfWindows(const WindowsVersion& version);

} // namespace kv
