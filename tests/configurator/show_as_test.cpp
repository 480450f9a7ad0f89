// "Показать как…" in test mode: the menu as another user on another computer would see it, their
// conditions told by the domain once, the check paths tested here and marked so in "Почему
// скрыт?", until the next switch of mode.

#include "configurator/show_as_box.h"
#include "configurator_rig.h"
#include "core/cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <thread>

namespace kv::test {
namespace {

// Each item but the last carries a condition in its final field, and together they separate the
// reasons for hiding. Ledger has two obstacles, the group and a missing file, so the reason told
// for it changes with the user. Editor has no condition and is a control that should be seen in
// every view.
const std::vector<Item> kItems = {
    {"Books", "C:\\Windows\\notepad.exe", -1, "", "", "group Accounting"},
    {"Till", "C:\\Windows\\notepad.exe", -1, "", "", "computer group Tills and not remote session"},
    {"Ledger", "C:\\Missing\\ledger.exe", -1, "", "", "group Accounting"},
    {"Wide", "C:\\Windows\\notepad.exe", -1, "", "", "64bit"},
    {"Branch", "C:\\Windows\\notepad.exe", -1, "", "", "network 192.168.0.0/16"},
    {"Editor", "C:\\Windows\\notepad.exe"},
};
// This user, in no group, on a 64-bit computer that is no till.
const std::string kOwnView = "Wide,Editor";

// Starts in test mode, where the command is offered, with dialogs cancelled so that the switch
// there writes nothing. Own settings such as identity.localUsers are filled in by the tests before
// they open the box.
struct ShowAsRig : Configurator {
    ShowAsRig() : Configurator(MenuIni(kItems)) {
        cancelDialogs();
        // The first set holds the user's groups, the second the computer's. They are in lower case
        // while the conditions say "Accounting" and "Tills", and the items are still expected to
        // match.
        identity.others["petrov"] = {{"accounting"}, {"tills"}, std::nullopt, std::nullopt, std::nullopt};
        identity.addresses = {{0x0A010203, 16}};
        form.btnGo.click(); // test mode
    }
    // "Показать как…", the box answered by `answer`.
    void showAs(std::function<void(TShowAsBox&)> answer) {
        // The handler has to be set before the command is chosen, because the box is modal and is
        // answered inside choose(). The answer is copied in, as the handler outlives this call. If
        // another form opened, the cast to a reference would throw.
        host.insideModal = [answer](ui::Form& modal) { answer(dynamic_cast<TShowAsBox&>(modal)); };
        form.pm1.choose("ShowAs");
    }
    void showAsPetrov(bool is64 = true) {
        showAs([is64](TShowAsBox& box) {
            box.edtUser.typed("petrov");
            box.edtComputer.typed("KASSA-07");
            if (!is64)
                box.btn64.click();
            // The bitness button is a toggle that starts at this computer's "yes", which is why it
            // is clicked just for a 32-bit view.
            box.btnShow.click();
        });
    }
    // The answer arrives in the status line. The item must be in the tree to be selected, so
    // hidden ones need "ShowHidden" chosen beforehand.
    std::string whyHidden(const std::string& caption) {
        form.tv1.select(FindNode(form.tv1.tree(), caption));
        form.pm1.choose("WhyHidden");
        return Cp1251ToUtf8(form.stat1.text());
    }
    std::ptrdiff_t asked(const std::string& question) const {
        return std::count(identity.asked.begin(), identity.asked.end(), question);
    }
};

TEST(ConfiguratorShowAs, ShowsTheTreeAsThatUserOnThatComputerWouldSeeIt) {
    ShowAsRig c;
    ASSERT_EQ(Shape(c.form.tv1.tree()), kOwnView);
    c.showAsPetrov(/*is64=*/false);
    // Books and Till come in through the groups given to petrov and his computer. Wide drops out
    // because the view is 32-bit, and Ledger stays out because its file is missing, although its
    // group condition now holds.
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Books,Till,Editor");
    EXPECT_EQ(Cp1251ToUtf8(c.form.stat1.text()), "Вид: пользователь petrov на компьютере KASSA-07");
    EXPECT_EQ(c.asked("viewedAs petrov KASSA-07"), 1) << "the domain is asked once";
    EXPECT_TRUE(c.host.boxes.empty());

    // "Обновить" keeps the view, and asks the domain no more.
    c.form.btnLoad.click();
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Books,Till,Editor");
    EXPECT_EQ(c.asked("viewedAs petrov KASSA-07"), 1);
}

TEST(ConfiguratorShowAs, AsksTheDomainOffTheWindowsThread) {
    ShowAsRig c;
    c.form.pm1.choose("ShowHidden");
    // Both lists are cleared together, since the loop below pairs a question with its thread by
    // the same index. Questions asked while the rig was set up are left out of the check.
    c.identity.asked.clear();
    c.identity.askedOn.clear();
    c.whyHidden("Ledger"); // asks whether this user is in the group
    c.showAsPetrov();
    // With no question recorded the loop would check nothing and still pass.
    ASSERT_FALSE(c.identity.askedOn.empty());
    for (std::size_t i = 0; i < c.identity.askedOn.size(); ++i)
        EXPECT_NE(c.identity.askedOn[i], std::this_thread::get_id()) << c.identity.asked[i];
}

TEST(ConfiguratorShowAs, WhyHiddenMarksWhatOnlyThisComputerCouldTell) {
    ShowAsRig c;
    c.form.pm1.choose("ShowHidden"); // the hidden items stay in the tree, greyed
    const auto whyHidden = [&c](const std::string& caption) { return c.whyHidden(caption); };
    // This user's own view marks nothing.
    EXPECT_EQ(whyHidden("Ledger"), "Скрыт: условие «group Accounting» — пользователь не в группе");
    EXPECT_EQ(whyHidden("Branch"), "Скрыт: условие «network 192.168.0.0/16» — адреса компьютера: 10.1.2.3/16");

    c.showAsPetrov(/*is64=*/false);
    // Petrov is in the group, so the condition no longer hides Ledger and the missing file becomes
    // the reason. The path was tested here and not on the other computer, hence the mark at the
    // end.
    EXPECT_EQ(
        whyHidden("Ledger"),
        "Скрыт: команда «C:\\Missing\\ledger.exe» — нет ни такого файла, ни папки (проверено на этом компьютере)");
    EXPECT_EQ(whyHidden("Branch"), "Скрыт: условие «network 192.168.0.0/16» — адреса компьютера: 10.1.2.3/16 "
                                   "(проверено на этом компьютере)");
    // No mark here: the bitness was given in the box, not taken from this computer. The addresses
    // in the previous check were not given, so those are marked.
    EXPECT_EQ(whyHidden("Wide"), "Скрыт: условие «64bit» — Windows 32-разрядная");
    EXPECT_EQ(whyHidden("Books"), "Не скрыт: «C:\\Windows\\notepad.exe» есть на этом компьютере");
}

TEST(ConfiguratorShowAs, TheViewEndsAtTheNextSwitchOfMode) {
    ShowAsRig c;
    c.showAsPetrov();
    ASSERT_EQ(Shape(c.form.tv1.tree()), "Books,Till,Wide,Editor");
    c.form.btnGo.click(); // setup mode: the whole menu
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Books,Till,Ledger,Wide,Branch,Editor");
    c.form.btnGo.click(); // test mode again, as this user
    EXPECT_EQ(Shape(c.form.tv1.tree()), kOwnView);
    c.form.pm1.choose("ShowHidden");
    // The view is gone for the explanations too: the reason is this user's missing group again,
    // without the mark.
    EXPECT_EQ(c.whyHidden("Ledger"), "Скрыт: условие «group Accounting» — пользователь не в группе");
}

TEST(ConfiguratorShowAs, TheBoxOpensWithTheViewShownOrThisUserAndOffersTheLocalUsers) {
    ShowAsRig c;
    c.identity.localUsers = {"Administrator", "Guest"};
    std::vector<std::string> seen;
    c.showAs([&](TShowAsBox& box) {
        // Read before anything is typed, to catch what the box opens with. A hidden label is
        // recorded as empty text, so its visibility is compared along with the rest.
        seen = {box.edtUser.text(),      box.edtComputer.text(),
                box.edtWindows.text(),   box.btn64.caption(),
                box.btnRemote.caption(), box.lblLocalUsers.visible() ? box.lblLocalUsers.caption() : ""};
        box.edtUser.typed("petrov");
        box.btnRemote.click();
        box.btnShow.click();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"ivanov", "PC-01", "10", Cp("64 бита: да"_cp), Cp("Удалённый: нет"_cp),
                                              Cp("Есть здесь: Administrator, Guest"_cp)}));
    // Wide is shown because the bitness was left at "yes". Till fails on the "not remote session"
    // half of its condition.
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Books,Wide,Editor") << "no till in a remote session";

    c.identity.localUsers.clear();
    c.showAs([&](TShowAsBox& box) {
        // The second opening starts from the view in force, petrov in a remote session, and not
        // from this user. With no local users the label is hidden.
        seen = {box.edtUser.text(), box.edtComputer.text(), box.btnRemote.caption(),
                box.lblLocalUsers.visible() ? "offered" : ""};
        box.btnCancel.click();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"petrov", "PC-01", Cp("Удалённый: да"_cp), ""}));
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Books,Wide,Editor") << "a cancelled box leaves the view as it was";
}

TEST(ConfiguratorShowAs, TheBoxTellsWhatStandsInTheWayAndCancelChangesNothing) {
    ShowAsRig c;
    std::vector<std::string> states;
    c.showAs([&](TShowAsBox& box) {
        // A lone blank counts as no name. The box stays open after a refusal, so the next attempt
        // goes on in the same box.
        box.edtUser.typed(" ");
        box.btnShow.click();
        states.push_back(Cp1251ToUtf8(box.lblState.caption()));
        box.edtUser.typed("petrov");
        box.edtWindows.typed("95");
        box.btnShow.click();
        states.push_back(Cp1251ToUtf8(box.lblState.caption()));
        box.btnCancel.click();
    });
    EXPECT_EQ(states, (std::vector<std::string>{"Нужны имя пользователя и имя компьютера",
                                                "Windows: 7, 8, 8.1, 10 или 11, можно со словом «сервер»"}));
    EXPECT_EQ(Shape(c.form.tv1.tree()), kOwnView);
    // The refused input was stopped in the box, before any question about petrov went to the
    // domain.
    EXPECT_EQ(c.asked("viewedAs petrov PC-01"), 0);
}

TEST(ConfiguratorShowAs, IsOfferedInTestModeOnly) {
    Configurator c;
    c.cancelDialogs();
    const auto offered = [&c] {
        // The item is in the menu in both modes and only its visibility changes. An absent item
        // would count as not offered.
        for (const ui::PopupMenu::Item& item : c.form.pm1.items())
            if (item.name == "ShowAs")
                return item.visible;
        return false;
    };
    EXPECT_FALSE(offered());
    c.form.pm1.choose("ShowAs");
    EXPECT_EQ(c.identity.asked, std::vector<std::string>{}) << "setup mode shows the menu to no one in particular";
    c.form.btnGo.click();
    EXPECT_TRUE(offered());
}

TEST(ShowAsBoxWindows, ReadsTheReleasesOfTheConditionsAndWritesThemBack) {
    const struct {
        const char* text;
        std::optional<WindowsVersion> version;
    } cases[] = {
        {"7", WindowsVersion{6, 1, 7601, false}},
        {" 8.1 ", WindowsVersion{6, 3, 9600, false}},
        {"10", WindowsVersion{10, 0, 19045, false}},
        {"11 сервер", WindowsVersion{10, 0, 22631, true}},
        {"10 Server", WindowsVersion{10, 0, 19045, true}},
        {"8 рабочая", std::nullopt},
        {"95", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowsOfText(Utf8ToCp1251(c.text)), c.version) << c.text;
        // Any blank or capital S excludes a text from the way back, since " 8.1 " and "10 Server"
        // are accepted spellings that need not be written back as typed. That leaves "7" and "10"
        // here; the server form is checked below.
        if (c.version && std::string_view(c.text).find_first_of(" S") == std::string_view::npos) {
            EXPECT_EQ(TextOfWindows(*c.version), c.text);
        }
    }
    // Reading "11" gives build 22631, but 22000 must be written as 11 too, so the text cannot
    // depend on that one build.
    EXPECT_EQ(Cp1251ToUtf8(TextOfWindows({10, 0, 22000, true})), "11 сервер");
    EXPECT_EQ(TextOfWindows({6, 2, 9200, false}), "8");
}

} // namespace
} // namespace kv::test
