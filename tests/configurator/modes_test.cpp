// Setup mode and test mode: "Тест" saves the menu and shows what this computer can start,
// "Настройка" goes back to the whole menu; a save that fails keeps setup mode as it was.

#include "answer_gate.h"
#include "configurator_rig.h"
#include "core/cp1251.h"
#include "tests/common/named_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

// What a user sees of the mode.
struct Mode {
    bool setupMode;
    std::string caption;
    std::string go;
    std::vector<std::string> buttons;
    // The tree as Shape writes it, children in brackets after their parent, such as
    // "Tools[Editor],Games,Mail". It holds captions alone, so a change in a node's command would
    // not show here.
    std::string tree;
    bool operator==(const Mode&) const = default;
};

// GoogleTest finds this by its name and argument type when a comparison fails. The captions are
// stored in CP1251 and turned into UTF-8 to be readable. Buttons are printed as a number, so two
// modes with different buttons of the same count print alike although they compare unequal.
void PrintTo(const Mode& m, std::ostream* os) {
    *os << (m.setupMode ? "setup" : "test") << " '" << Cp1251ToUtf8(m.caption) << "' '" << Cp1251ToUtf8(m.go) << "' "
        << m.buttons.size() << " buttons " << m.tree;
}

Mode ModeOf(const Configurator& c) {
    return {c.form.SetupMode, c.form.caption(), c.form.btnGo.caption(), c.shownButtons(), Shape(c.form.tv1.tree())};
}

const Mode kTestMode{false, Cp("КВИЛОН.Выберите программу"_cp), Cp("Настройка"_cp), kTestModeButtons, kPrunedMenu};
// Holds for a menu file that still has every item. A test that saves a deletion has to spell out
// its own expected mode with the shorter tree.
const Mode kSetupModeAgain{true, Cp("!!! Режим настройки !!"_cp), Cp("Тест"_cp), kAllButtons, kWholeMenu};

// Selects first, because the button deletes the current node. The deletion stays in the tree in
// memory until a save.
void DeleteNode(Configurator& c, const std::string& caption) {
    c.form.tv1.select(FindNode(c.form.tv1.tree(), caption));
    c.form.btnDelete.click();
}

TEST(ConfiguratorModes, TestSavesShowsThePrunedMenuAndSetupBringsBackTheWholeOne) {
    Configurator c;
    std::string proposed;
    std::string folder;
    c.host.answerDialog = [&](ui::FileDialog& dialog) {
        // The proposal has to be read before fileName is overwritten with the answer, since the
        // dialog uses the same field for both. Returning true confirms the dialog.
        proposed = dialog.fileName;
        folder = dialog.initialDir;
        dialog.fileName = kMenuFile;
        return true;
    };
    // Ghost is missing from the pruned menu anyway, so test mode looks the same with or without
    // this deletion. It is the way back to setup mode that shows whether the deletion was saved.
    DeleteNode(c, "Ghost");

    c.form.btnGo.click();
    EXPECT_EQ(proposed, "menu.ini");
    EXPECT_EQ(folder, kMenuPath);
    EXPECT_EQ(ModeOf(c), kTestMode);

    c.form.btnGo.click();
    // Chess is back although test mode did not show it, so the pruned tree was not what got saved.
    // Ghost stays away, because its deletion was written to the file.
    EXPECT_EQ(ModeOf(c), (Mode{true, Cp("!!! Режим настройки !!"_cp), Cp("Тест"_cp), kAllButtons,
                               "Tools[Editor],Games[Chess],Mail"}));
    EXPECT_TRUE(c.host.boxes.empty());
}

TEST(ConfiguratorModes, ACancelledSaveDialogStillLeadsToTestModeAndTheEditsAreGone) {
    Configurator c;
    const std::string file = c.disk.files[kMenuFile];
    c.cancelDialogs();
    // Mail belongs to the pruned menu, unlike Ghost, so finding it in test mode proves that the
    // tree was read from the file again and the unsaved deletion was dropped.
    DeleteNode(c, "Mail");

    c.form.btnGo.click();
    EXPECT_EQ(ModeOf(c), kTestMode);
    EXPECT_EQ(c.disk.callsOn("write", ""), 0);

    c.form.btnGo.click();
    EXPECT_EQ(ModeOf(c), kSetupModeAgain);
    EXPECT_EQ(c.disk.files[kMenuFile], file);
}

TEST(ConfiguratorModes, InTestModeThePopupMenuEditsThePrunedTreeUntilTheWayBack) {
    Configurator c;
    c.cancelDialogs();
    c.form.btnGo.click();
    c.form.tv1.select(FindNode(c.form.tv1.tree(), "Mail"));
    // The popup menu still deletes in test mode. The later switch must bring Mail back from the
    // file, together with the pruned Ghost and Chess.
    c.form.pm1.choose("Delete");
    EXPECT_EQ(Shape(c.form.tv1.tree()), "Tools[Editor],Games");

    c.form.btnGo.click();
    EXPECT_EQ(ModeOf(c), kSetupModeAgain);
}

struct FailedSaveCase {
    const char* name;
    std::string interval;
    // For the rows with a bad interval this is the usual menu file, so the interval alone can make
    // the save fail. The last row does the reverse: a valid "10" with a folder that does not
    // exist.
    std::string chosenFile;
    std::string error;
};

const FailedSaveCase kFailedSaves[] = {
    {"EmptyInterval", "", kMenuFile, "'' is not a valid integer value."},
    {"WordInTheInterval", "soon", kMenuFile, "'soon' is not a valid integer value."},
    {"BlankAfterTheDigits", "12 ", kMenuFile, "'12 ' is not a valid integer value."},
    {"Fraction", "1.5", kMenuFile, "'1.5' is not a valid integer value."},
    {"FieldThatNoRefreshFilled", "edtUpdInter", kMenuFile, "'edtUpdInter' is not a valid integer value."},
    {"FolderThatIsMissing", "10", "C:\\gone\\menu.ini",
     "Cannot create file \"C:\\gone\\menu.ini\". The system cannot find the path specified."},
};

class ConfiguratorFailedSave : public ::testing::TestWithParam<FailedSaveCase> {};

TEST_P(ConfiguratorFailedSave, KeepsSetupModeTheTreeAndTheFileAndReportsTheError) {
    const FailedSaveCase& f = GetParam();
    Configurator c;
    // A copy of the whole disk taken before the click, so that a half-written or additional file
    // would also be noticed at the end.
    const auto files = c.disk.files;
    // An unsaved edit makes the tree differ from the file. Without it, a failed save that wrongly
    // reloaded the menu would leave the same tree and pass unnoticed.
    DeleteNode(c, "Mail");
    c.form.edtUpdInter.typed(f.interval);
    c.confirmDialogsWith(f.chosenFile);
    // Taken after the deletion, so the mode to be kept includes the edited tree.
    const Mode before = ModeOf(c);

    c.form.btnGo.click();
    EXPECT_EQ(ModeOf(c), before);
    EXPECT_EQ(c.form.edtUpdInter.text(), f.interval);
    ASSERT_EQ(c.host.boxes.size(), 1u);
    EXPECT_EQ(c.host.boxes[0].text, f.error);
    EXPECT_TRUE(c.host.boxes[0].error);
    // Byte for byte, and nothing written beside it.
    EXPECT_EQ(c.disk.files, files);
}

INSTANTIATE_TEST_SUITE_P(Configurator, ConfiguratorFailedSave, ::testing::ValuesIn(kFailedSaves), CaseName());

// The icon saving lets the window handle its messages between nodes; a switch then would save
// and reload the tree that the saving still walks: it waits until the icons are saved.
TEST(ConfiguratorModes, TheSwitchWaitsUntilTheIconsAreSaved) {
    Configurator c;
    std::vector<bool> iconsSavedAtTheDialog;
    c.host.answerDialog = [&](ui::FileDialog&) {
        // Mail is the last node in pre-order, so its icon on the disk means that the walk has
        // reached the end of the menu.
        iconsSavedAtTheDialog.push_back(c.disk.files.contains("C:\\menu\\ico\\Mail.ico"));
        return false;
    };
    bool pressed = false;
    c.host.whileProcessingMessages = [&] {
        // The callback runs again whenever messages are processed, also during the switch itself.
        // The flag lets the button be pressed just once.
        if (std::exchange(pressed, true))
            return;
        c.form.btnGo.click();
        EXPECT_TRUE(c.form.SetupMode);
    };
    c.form.btnSaveIco.click();
    EXPECT_TRUE(pressed);
    // One element means the dialog opened once, and true means it opened after the last icon was
    // written.
    EXPECT_EQ(iconsSavedAtTheDialog, std::vector<bool>{true});
    // The save dialog cancelled, the switch goes on.
    EXPECT_EQ(ModeOf(c), kTestMode);
}

// The switch, and the view of the hidden items, given while a refresh waits for the share: each
// runs once the refresh has ended.
TEST(ConfiguratorModes, ASwitchGivenWhileARefreshWaitsRunsAfterIt) {
    const struct {
        const char* name;
        bool fromTestMode;
        std::function<void(Configurator&)> give;
        bool setupMode;
        bool hiddenShown;
        std::string tree;
    } cases[] = {
        {"Тест", false, [](Configurator& c) { c.form.btnGo.click(); }, false, false, kPrunedMenu},
        {"Настройка", true, [](Configurator& c) { c.form.btnGo.click(); }, true, false, kWholeMenu},
        {"Показать скрытые", true, [](Configurator& c) { c.form.pm1.choose("ShowHidden"); }, false, true, kWholeMenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configurator w;
        w.cancelDialogs();
        // The way into test mode comes before the gate is installed, as the switch itself reads
        // the menu file and would be held too.
        if (c.fromTestMode)
            w.form.btnGo.click();
        const AnswerGate gate;
        w.disk.beforeAnswer = gate.holding(kMenuFile);
        bool given = false;
        w.host.whileProcessingMessages = [&] {
            if (std::exchange(given, true))
                return;
            c.give(w);
            // Right after the command the window must still be in the mode it started in: the
            // command is kept for later, not run inside the waiting refresh.
            EXPECT_EQ(w.form.SetupMode, !c.fromTestMode);
            EXPECT_FALSE(w.form.hiddenItems.shown());
            // Lets the held answer through. The refresh started by btnLoad can then end, and the
            // command that was given meanwhile runs before the checks below.
            gate.open();
        };
        w.form.btnLoad.click();
        EXPECT_TRUE(given);
        EXPECT_EQ(w.form.SetupMode, c.setupMode);
        EXPECT_EQ(w.form.hiddenItems.shown(), c.hiddenShown);
        EXPECT_EQ(Shape(w.form.tv1.tree()), c.tree);
    }
}

} // namespace
} // namespace kv::test
