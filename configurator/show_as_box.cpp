/*
 * Lays out a fixed-size dialog, fills it from a person and gives a person back only once the
 * fields pass the checks of btnShowClick. The two switches live in is64_ and remote_, and the
 * captions of their buttons are rewritten from these after a press. The Windows version travels as
 * text: TextOfWindows writes it into the field and WindowsOfText reads it back, so the build that
 * comes out is the one in kReleases. A refused input leaves the box open with the reason in
 * lblState.
 */
#include "show_as_box.h"

#include "core/cp1251.h"
#include "core/text_lines.h"

namespace kv {
namespace {

constexpr int kMargin = 8;
constexpr int kClientWidth = 360;
constexpr int kLabelWidth = 96;
constexpr int kEditLeft = kMargin + kLabelWidth;
// 360 - 104 - 8 = 248.
constexpr int kEditWidth = kClientWidth - kEditLeft - kMargin;
constexpr int kRowHeight = 21;
constexpr int kPitch = 28;
constexpr int kButtonWidth = 82;
constexpr int kButtonHeight = 25;
// Six rows stand above the buttons: 8 + 6 * 28 + 25 + 8 = 209. A further row changes this 6 and
// the buttons' RowTop(6) together.
constexpr int kClientHeight = kMargin + 6 * kPitch + kButtonHeight + kMargin;

// The releases that a condition names, with a version of each, the newest build one meets.
struct Release {
    std::string_view name;
    WindowsVersion version;
};
// The false in each entry is only a start: WindowsOfText sets the server flag from the text.
constexpr Release kReleases[] = {
    {"7", {6, 1, 7601, false}},    {"8", {6, 2, 9200, false}},    {"8.1", {6, 3, 9600, false}},
    {"10", {10, 0, 19045, false}}, {"11", {10, 0, 22631, false}},
};

int RowTop(int row) {
    return kMargin + row * kPitch;
}

void PlaceField(ui::Label& label, ui::Edit& edit, int row, std::string_view caption, std::string text) {
    label.setCaption(std::string(caption));
    // Three pixels down puts the 16-high label about level with the middle of the 21-high edit.
    label.setBounds({kMargin, RowTop(row) + 3, kLabelWidth, 16});
    edit.setText(std::move(text));
    edit.setBounds({kEditLeft, RowTop(row), kEditWidth, kRowHeight});
}

// Names "a" and "b" give "Есть здесь: a, b". An empty list leaves the bare heading, and the box
// hides the label then.
std::string UsersText(const std::vector<std::string>& users) {
    std::string text;
    for (const std::string& user : users)
        text += (text.empty() ? "" : ", ") + user;
    return std::string("Есть здесь: "_cp) + text;
}

} // namespace

std::optional<WindowsVersion> WindowsOfText(std::string_view text) {
    text = Strip(text);
    // Splits at the first blank: "10  сервер" gives "10" and "сервер". Without a blank the whole
    // text is the release and the kind is empty.
    const std::size_t blank = text.find(' ');
    const std::string_view release = text.substr(0, blank);
    const std::string_view kind = blank == std::string_view::npos ? std::string_view() : Strip(text.substr(blank));
    const bool server = EqualsIgnoreCase(kind, "сервер"_cp) || EqualsIgnoreCase(kind, "server");
    // An unknown second word refuses the whole text, so "10 pro" gives none rather than a plain
    // 10.
    if (!kind.empty() && !server)
        return std::nullopt;
    for (const Release& known : kReleases)
        if (release == known.name) {
            WindowsVersion version = known.version;
            version.server = server;
            return version;
        }
    return std::nullopt;
}

std::string TextOfWindows(const WindowsVersion& version) {
    // Windows 10 and 11 share major version 10, so the build decides: 22631 gives "11", 19045
    // gives "10". A version below 6.2 falls through to "7".
    const std::string_view name = version.major >= 10                        ? (version.build >= 22000 ? "11" : "10")
                                  : version.major == 6 && version.minor >= 3 ? "8.1"
                                  : version.major == 6 && version.minor == 2 ? "8"
                                                                             : "7";
    return std::string(name) + (version.server ? std::string(" сервер"_cp) : std::string());
}

TShowAsBox::TShowAsBox(ui::Application& application, const sys::ViewedPerson& person,
                       const std::vector<std::string>& localUsers)
    : ui::Form(application, "ShowAsBox", "TShowAsBox"), lblUser(this, "lblUser"), edtUser(this, "edtUser"),
      lblLocalUsers(this, "lblLocalUsers"), lblComputer(this, "lblComputer"), edtComputer(this, "edtComputer"),
      lblWindows(this, "lblWindows"), edtWindows(this, "edtWindows"), btn64(this, "btn64"),
      btnRemote(this, "btnRemote"), lblState(this, "lblState"), btnShow(this, "btnShow"), btnCancel(this, "btnCancel"),
      is64_(person.is64Bit), remote_(person.remoteSession) {
    setCaption(std::string("Показать меню как"_cp));
    setBorderStyle(ui::BorderStyle::Dialog);
    setBounds({0, 0, kClientWidth, kClientHeight});

    PlaceField(lblUser, edtUser, 0, "Пользователь:"_cp, person.user);
    lblLocalUsers.setCaption(UsersText(localUsers));
    // Top is 36 - 4 = 32, close under the user's edit, which ends at 8 + 21 = 29.
    lblLocalUsers.setBounds({kEditLeft, RowTop(1) - 4, kEditWidth, 16});
    lblLocalUsers.setVisible(!localUsers.empty());
    PlaceField(lblComputer, edtComputer, 2, "Компьютер:"_cp, person.computer);
    PlaceField(lblWindows, edtWindows, 3, "Windows:"_cp, TextOfWindows(person.version));
    // Each switch is 248 / 2 - 2 = 122 wide: the first spans 104 to 226, the second 230 to 352,
    // level with the right edge of the edits.
    btn64.setBounds({kEditLeft, RowTop(4), kEditWidth / 2 - 2, kButtonHeight});
    btnRemote.setBounds({kEditLeft + kEditWidth / 2 + 2, RowTop(4), kEditWidth / 2 - 2, kButtonHeight});
    showSwitches();
    lblState.setBounds({kMargin, RowTop(5) + 4, kClientWidth - 2 * kMargin, 16});
    lblState.setFont({.height = 0, .color = ui::Color::Fixed(192, 0, 0)});

    btnShow.setCaption(std::string("Показать"_cp));
    btnShow.setDefault(true);
    btnShow.setBounds({kClientWidth - 2 * (kButtonWidth + kMargin), RowTop(6), kButtonWidth, kButtonHeight});
    btnCancel.setCaption(std::string("Отмена"_cp));
    btnCancel.setBounds({kClientWidth - kButtonWidth - kMargin, RowTop(6), kButtonWidth, kButtonHeight});
    int order = 0;
    // The order of this list is the tab order, from 0 to 6.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&edtUser, &edtComputer, &edtWindows, &btn64,
                                                                    &btnRemote, &btnShow, &btnCancel})
        control->setTabOrder(order++);
    setActiveControl(&edtUser);

    btn64.onClick = [this] { btn64Click(); };
    btnRemote.onClick = [this] { btnRemoteClick(); };
    btnShow.onClick = [this] { btnShowClick(); };
    // Leaves confirmed_ empty, which is how ShowAs::choose learns that nothing was chosen.
    btnCancel.onClick = [this] { setModalResult(ui::ModalResult::Cancel); };
}

void TShowAsBox::showSwitches() {
    btn64.setCaption(std::string(is64_ ? "64 бита: да"_cp : "64 бита: нет"_cp));
    btnRemote.setCaption(std::string(remote_ ? "Удалённый: да"_cp : "Удалённый: нет"_cp));
}

void TShowAsBox::btn64Click() {
    is64_ = !is64_;
    showSwitches();
}

void TShowAsBox::btnRemoteClick() {
    remote_ = !remote_;
    showSwitches();
}

void TShowAsBox::btnShowClick() {
    const std::string user(Strip(edtUser.text()));
    const std::string computer(Strip(edtComputer.text()));
    const std::optional<WindowsVersion> version = WindowsOfText(edtWindows.text());
    // The names were stripped above, so a field of blanks counts as empty.
    if (user.empty() || computer.empty()) {
        lblState.setCaption(std::string("Нужны имя пользователя и имя компьютера"_cp));
        return;
    }
    if (!version) {
        lblState.setCaption(std::string("Windows: 7, 8, 8.1, 10 или 11, можно со словом «сервер»"_cp));
        return;
    }
    // Callers read confirmed_, not the modal result, so it is filled before the box closes.
    confirmed_ = sys::ViewedPerson{user, computer, *version, is64_, remote_};
    setModalResult(ui::ModalResult::Ok);
}

} // namespace kv
