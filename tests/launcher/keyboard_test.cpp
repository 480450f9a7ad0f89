// The launcher at the keyboard: Enter starts, typing finds, Esc clears the search or hides the
// window, F5 refreshes.

#include "core/cp1251.h"
#include "key_sequence.h"
#include "launcher_rig.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

// Office (open) holds Блокнот and Word; Tools (closed) holds Блок питания and Calc; "Старое"
// is not on this computer and is pruned.
struct KeyboardLauncher : Launcher {
    // The number after the path is the index of the parent in this same list: 0 puts Блокнот and
    // Word under Office, 3 puts Блок питания and Calc under Tools. An item without it stands at
    // the top level.
    KeyboardLauncher()
        : Launcher({{"Office", ""},
                    {Cp("Блокнот"_cp), "C:\\notepad.exe", 0},
                    {"Word", "C:\\word.exe", 0},
                    {"Tools", ""},
                    {Cp("Блок питания"_cp), "C:\\power.exe", 3},
                    {"Calc", "C:\\calc.exe", 3},
                    {Cp("Старое блоко"_cp), "C:\\gone.exe"},
                    {"Mail", "C:\\mail.exe"}}) {
        // C:\gone.exe is left out on purpose, which is what prunes "Старое блоко". C:\new.exe is
        // there although no item names it yet: the refresh test adds one that does.
        for (const char* program :
             {"C:\\notepad.exe", "C:\\word.exe", "C:\\power.exe", "C:\\calc.exe", "C:\\mail.exe", "C:\\new.exe"})
            disk.files[program] = ProgramFile("program");
        start();
        // Only possible after start(), which builds the nodes.
        form.tv1.tree().setExpanded(*FindNode(form.tv1.tree(), "Office"), true);
    }
};

// In this notation "+" marks an open group, "*" the current item, and brackets hold the children.
// Tools has no "+" because it is closed.
const std::string kWhole = Cp("Office+[Блокнот,Word],Tools[Блок питания,Calc],Mail"_cp);

TEST(LauncherKeyboard, TypingFiltersTheTreeAndTheStatusLineShowsTheFilter) {
    const struct {
        const char* name;
        // Names in angle brackets are single keys; everything else is typed character by
        // character.
        std::string keys;
        // A group that does not match is shown, opened, only for the matches inside it. "Старое
        // блоко" also contains "бло" but appears in no case, since pruning took it out before the
        // filter looked.
        std::string seen;
        // While a filter is on, the line shows the typed text in its own letter case. Once the
        // filter is gone it shows the path of the current item and a blank, or nothing when no
        // item is current.
        std::string status;
    } cases[] = {
        {"Cyrillic, a match inside a closed group", Cp("бло"_cp), Cp("Office+[Блокнот*],Tools+[Блок питания]"_cp),
         Cp("Поиск: бло"_cp)},
        {"Cyrillic capitals", Cp("БЛОК П"_cp), Cp("Tools+[Блок питания*]"_cp), Cp("Поиск: БЛОК П"_cp)},
        {"Latin in another case", "wORD", "Office+[Word*]", Cp("Поиск: wORD"_cp)},
        {"a group matches by its own caption", "tools", "Tools*", Cp("Поиск: tools"_cp)},
        {"no match", "xyz", "", Cp("Поиск: xyz - не найдено"_cp)},
        {"Down moves to the next match", Cp("бло<Down>"_cp), Cp("Office+[Блокнот],Tools+[Блок питания*]"_cp),
         Cp("Поиск: бло"_cp)},
        {"Down stays at the last match", Cp("бло<Down><Down>"_cp), Cp("Office+[Блокнот],Tools+[Блок питания*]"_cp),
         Cp("Поиск: бло"_cp)},
        {"Up moves back, over the groups", Cp("бло<Down><Up>"_cp), Cp("Office+[Блокнот*],Tools+[Блок питания]"_cp),
         Cp("Поиск: бло"_cp)},
        {"Backspace shortens the filter", Cp("блох<BS>"_cp), Cp("Office+[Блокнот*],Tools+[Блок питания]"_cp),
         Cp("Поиск: бло"_cp)},
        {"Backspace to empty brings the whole tree back", Cp("бл<BS><BS>"_cp),
         Cp("Office+[Блокнот*,Word],Tools[Блок питания,Calc],Mail"_cp), "C:\\notepad.exe "},
        {"Esc brings the whole tree back as it was, the match current", Cp("бло<Down><Esc>"_cp),
         Cp("Office+[Блокнот,Word],Tools[Блок питания*,Calc],Mail"_cp), "C:\\power.exe "},
        {"Esc after no match, nothing current", "xyz<Esc>", kWhole, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyboardLauncher l;
        // True means the launcher took the keys itself; keys left to the tree control give false.
        EXPECT_TRUE(Press(l.form.tv1, c.keys));
        EXPECT_EQ(Seen(l.form.tv1), c.seen);
        EXPECT_EQ(l.form.stat1.text(), c.status);
        EXPECT_TRUE(l.form.visible());
        // Typing and moving between matches must start no program; that takes Enter.
        EXPECT_TRUE(l.shell.calls.empty());
    }
}

TEST(LauncherKeyboard, EnterStartsTheCurrentItemAsADoubleClickDoes) {
    const struct {
        const char* name;
        std::string keys;
        std::vector<std::string> started;
        // A successful start hides the window; when nothing was started it stays, with the reason
        // in the status line.
        bool shown;
        std::string status;
    } cases[] = {
        {"a match", Cp("бло<Down><Enter>"_cp), {"C:\\power.exe"}, false, ""},
        {"a group", "tools<Enter>", {}, true, Cp("Нечего запускать, возможно это группа!"_cp)},
        {"nothing current", "xyz<Enter>", {}, true, Cp("Поиск: xyz - не найдено"_cp)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyboardLauncher l;
        Press(l.form.tv1, c.keys);
        std::vector<std::string> started;
        for (const ScriptedShell::Call& call : l.shell.calls)
            started.push_back(call.file);
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(l.form.visible(), c.shown);
        EXPECT_EQ(l.form.stat1.text(), c.status);
    }
    // Hidden after a start, the launcher comes back with the whole tree and no filter.
    KeyboardLauncher l;
    // "бло" makes Блокнот, the first match, current, so Enter starts it and the window hides.
    Press(l.form.tv1, Cp("бло<Enter>"_cp));
    l.form.CoolTrayIcon1Click();
    // Shape leaves out which groups are open and which item is current, so a fresh launcher serves
    // for comparison.
    EXPECT_EQ(Shape(l.form.tv1.tree()), Shape(KeyboardLauncher().form.tv1.tree()));
    EXPECT_FALSE(PartsOf(l.form).filter.active());
}

TEST(LauncherKeyboard, ARefreshWhileFilteringKeepsTheFilterOverTheNewMenu) {
    for (const char* key : {"<F5>", "timer"}) {
        SCOPED_TRACE(key);
        KeyboardLauncher l;
        Press(l.form.tv1, Cp("бло"_cp));
        // Word and Tools go, and "Новый блок" comes in at the top level. It holds "бло" in the
        // middle of its caption, so the filter must show it without any further typing, while Mail
        // stays hidden.
        l.writeMenu({{"Office", ""},
                     {Cp("Блокнот"_cp), "C:\\notepad.exe", 0},
                     {Cp("Новый блок"_cp), "C:\\new.exe"},
                     {"Mail", "C:\\mail.exe"}});
        if (std::string(key) == "timer")
            l.form.tmrUpdate.fire();
        else
            Press(l.form.tv1, key);
        // The timer reads as well, because the menu file was written anew; putting the filter back
        // over the new tree costs no second read.
        EXPECT_EQ(l.menuReads(), 1);
        EXPECT_EQ(Seen(l.form.tv1), Cp("Office+[Блокнот*],Новый блок"_cp));
        EXPECT_EQ(l.form.stat1.text(), Cp("Поиск: бло"_cp));
        Press(l.form.tv1, "<Esc>");
        // Mail is back, so the tree that Esc restores is the one of the new menu and not the one
        // set aside when typing began.
        EXPECT_EQ(Shape(l.form.tv1.tree()), Cp("Office[Блокнот],Новый блок,Mail"_cp));
    }
}

TEST(LauncherKeyboard, ARefreshThatCannotReadTheMenuKeepsTheFilteredTree) {
    KeyboardLauncher l;
    Press(l.form.tv1, "word");
    // With the menu file gone the refresh has nothing to build from, so both the matches on screen
    // and the whole tree behind them must survive for Esc to bring back.
    l.disk.files.erase(kMenuFile);
    Press(l.form.tv1, "<F5>");
    EXPECT_EQ(Seen(l.form.tv1), "Office+[Word*]");
    Press(l.form.tv1, "<Esc>");
    EXPECT_EQ(Shape(l.form.tv1.tree()), Shape(KeyboardLauncher().form.tv1.tree()));
}

// The tree shows the part of the new menu read before the error, and the pictures of the old one
// are gone: the filter, whose whole tree belonged to the old menu, ends with it.
TEST(LauncherKeyboard, ARefreshThatStopsOnAnErrorAfterClearingTheTreeEndsTheFilter) {
    KeyboardLauncher l;
    Press(l.form.tv1, "word");
    // Broken names parent 7 in a list of two items. Mail is already in the tree when that index
    // fails, which gives the half-built tree this test needs.
    l.writeMenu({{"Mail", "C:\\mail.exe"}, {"Broken", "", 7}});
    Press(l.form.tv1, "<F5>");
    EXPECT_EQ(l.host.texts(), std::vector<std::string>{"Invalid index."});
    EXPECT_FALSE(PartsOf(l.form).filter.active());
    // Mail does not contain "word", so seeing it also shows that no filter is applied any more.
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Mail");
    // Esc is the window's own again: it hides the window, with the tree as it is.
    Press(l.form.tv1, "<Esc>");
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Mail");
    EXPECT_FALSE(l.form.visible());
}

TEST(LauncherKeyboard, SetupModeClearsTheFilterAndTypesNothingIntoIt) {
    KeyboardLauncher l;
    Press(l.form.tv1, Cp("бло"_cp));
    l.form.btnV.click();
    EXPECT_FALSE(PartsOf(l.form).filter.active());
    // Setup mode shows the menu unpruned: "Старое блоко" is here although its program is not on
    // this computer.
    const std::string whole = Cp("Office[Блокнот,Word],Tools[Блок питания,Calc],Старое блоко,Mail"_cp);
    EXPECT_EQ(Shape(l.form.tv1.tree()), whole);
    // Typed characters are left to the tree control; Esc neither hides nor ends.
    EXPECT_FALSE(Press(l.form.tv1, Cp("бло"_cp)));
    // Esc is taken here, so the tree control does not get it, yet the checks below find the window
    // shown and the program running.
    EXPECT_TRUE(Press(l.form.tv1, "<Esc>"));
    EXPECT_EQ(Shape(l.form.tv1.tree()), whole);
    EXPECT_TRUE(l.form.visible());
    EXPECT_FALSE(l.app.terminated());
    // The save writes the whole menu.
    l.host.answerDialog = [](ui::FileDialog& dialog) {
        dialog.fileName = "C:\\menu\\saved.ini";
        return true;
    };
    // The click asks for a file name through the dialog, so the answer has to be set before it.
    l.form.btnSave2.click();
    // Each name could be lost in its own way: the first is pruned outside setup mode, the second
    // sits in a closed group, and the third was hidden by the filter "бло".
    for (const std::string& name : {Cp("Старое блоко"_cp), Cp("Блок питания"_cp), std::string("Word")})
        EXPECT_NE(l.disk.files.at("C:\\menu\\saved.ini").find("name=" + name), std::string::npos) << name;
    // Back out of setup mode, typing filters again.
    l.form.btnV.click();
    // The earlier "бло" does not come back with the normal mode: the filter starts empty, and
    // "mail" alone decides what is seen.
    EXPECT_TRUE(Press(l.form.tv1, "mail"));
    EXPECT_EQ(Seen(l.form.tv1), "Mail*");
}

TEST(LauncherKeyboard, EscWithNoFilterHidesTheWindowAsClosingDoes) {
    KeyboardLauncher l;
    EXPECT_TRUE(Press(l.form.tv1, "<Esc>"));
    EXPECT_FALSE(l.form.visible());
    // The clock's timer stops while the window is hidden, and the program itself goes on running.
    EXPECT_FALSE(l.form.tmrTime.active());
    EXPECT_FALSE(l.app.terminated());
}

TEST(LauncherKeyboard, F5RefreshesAsTheButtonDoes) {
    KeyboardLauncher l;
    l.writeMenu({{"Mail", "C:\\mail.exe"}});
    EXPECT_TRUE(Press(l.form.tv1, "<F5>"));
    EXPECT_EQ(l.menuReads(), 1);
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Mail");
}

TEST(LauncherKeyboard, ArrowsAndBackspaceWithoutAFilterAreTheTreeControlsOwn) {
    KeyboardLauncher l;
    // One launcher takes all three keys in turn, so none of them may leave a filter behind for the
    // next. Backspace in particular has no typed text to shorten here.
    for (const char* key : {"<Up>", "<Down>", "<BS>"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Press(l.form.tv1, key));
        EXPECT_EQ(Shape(l.form.tv1.tree()), Shape(KeyboardLauncher().form.tv1.tree()));
    }
}

} // namespace
} // namespace kv::test
