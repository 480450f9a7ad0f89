// The tree's own commands: the expand toggle, the right-button selection that the popup menu
// acts on, the popup menu's items, and launching, after which the configurator stays.

#include "configurator_rig.h"
#include "core/cp1251.h"
#include "tests/common/named_cases.h"
#include "tests/common/tree_peer_stub.h"

#include <gtest/gtest.h>

#include <map>

namespace kv::test {
namespace {

// The captions of the expanded nodes, in pre-order.
std::string ExpandedNodes(const MenuTree& tree) {
    std::string out;
    // next() walks the whole tree, into collapsed nodes as well, so an expanded node inside a
    // collapsed one is listed too.
    for (const MenuNode* node = tree.firstNode(); node; node = node->next())
        if (node->expanded())
            out += (out.empty() ? "" : ",") + node->caption();
    return out;
}

TEST(ConfiguratorExpandToggle, CollapsesFirstThenAlternatesAndARefreshChangesNeitherFlagNorCaption) {
    Configurator c;
    // One node is open before the first press. Otherwise the empty list expected after that press
    // would not prove that it collapsed anything.
    c.form.tv1.tree().setExpanded(*FindNode(c.form.tv1.tree(), "Games"), true);
    // The caption and the expanded nodes are those after the press: "+" goes with a collapsed tree
    // and "-" with an expanded one. The five presses alternate, and the refreshes before the
    // second and third must not disturb that order.
    const struct {
        bool refreshFirst;
        const char* caption;
        const char* expanded;
    } presses[] = {
        {false, "+", ""}, {true, "-", "Tools,Games"}, {true, "+", ""}, {false, "-", "Tools,Games"}, {false, "+", ""},
    };
    int press = 0;
    for (const auto& p : presses) {
        SCOPED_TRACE(++press);
        if (p.refreshFirst) {
            // A copy, because the refresh that follows could change the button's own text.
            const std::string caption = c.form.btnExpandAll.caption();
            c.form.btnLoad.click();
            EXPECT_EQ(c.form.btnExpandAll.caption(), caption);
        }
        c.form.btnExpandAll.click();
        EXPECT_EQ(c.form.btnExpandAll.caption(), p.caption);
        EXPECT_EQ(ExpandedNodes(c.form.tv1.tree()), p.expanded);
    }
}

struct PressCase {
    const char* name;
    ui::MouseButton button;
    const char* underPointer; // nullptr: empty space
    const char* deleted;      // by "Удалить" right after the press
};

// Ghost is current before the press. A row that expects Ghost to be deleted therefore says that
// the press left the selection alone, and one that expects Mail says that it moved.
const PressCase kPressCases[] = {
    {"RightButtonOnANodeMakesItCurrent", ui::MouseButton::Right, "Mail", "Mail"},
    {"RightButtonOnEmptySpaceKeepsTheCurrentNode", ui::MouseButton::Right, nullptr, "Ghost"},
    {"LeftButtonLeavesTheSelectionToTheTree", ui::MouseButton::Left, "Mail", "Ghost"},
    {"MiddleButtonSelectsNothing", ui::MouseButton::Middle, "Mail", "Ghost"},
};

// Rows of 16 pixels, one per node in pre-order, with nothing below the last.
class RowsOfNodes : public TreePeerStub {
public:
    explicit RowsOfNodes(const MenuTree& tree) : tree_(tree) {}
    MenuNode* nodeAt(int, int y) const override {
        MenuNode* node = tree_.firstNode();
        // Steps on from the first node once per row: y = 83 gives 83 / 16 = 5 steps, from Tools to
        // Mail. At y = 320 the row is 20, the nodes run out first and the result is nullptr, which
        // stands for empty space.
        for (int row = y / 16; node && row > 0; --row)
            node = node->next();
        return node;
    }

private:
    // A reference to the live tree, not a copy, so the rows follow later deletions. The tree must
    // outlive this object.
    const MenuTree& tree_;
};

class ConfiguratorTreePress : public ::testing::TestWithParam<PressCase> {};

TEST_P(ConfiguratorTreePress, DecidesTheNodeThatThePopupMenuActsOn) {
    const PressCase& p = GetParam();
    Configurator c;
    MenuTree& tree = c.form.tv1.tree();
    c.form.tv1.select(FindNode(tree, "Ghost"));
    Record<RowsOfNodes>(c.form.tv1, tree);
    // In pre-order the rows are Tools 0, Editor 1, Ghost 2, Games 3, Chess 4 and Mail 5. The 3
    // moves the point inside the row, off its upper edge. A new case with another caption needs
    // its row here, or at() throws.
    const std::map<std::string, int> rows = {{"Mail", 5 * 16 + 3}};
    const int y = p.underPointer ? rows.at(p.underPointer) : 20 * 16;
    // Checks the test's own geometry first, so that a changed menu fails here and not as a
    // puzzling wrong deletion below.
    ASSERT_EQ(c.form.tv1.nodeAt(40, y), p.underPointer ? FindNode(tree, p.underPointer) : nullptr);

    c.form.tv1.mouseDown(p.button, 40, y);
    c.form.pm1.choose("Delete");
    EXPECT_EQ(FindNode(tree, p.deleted), nullptr);
    // Both nodes that a case may delete have no children, so the count must fall by exactly one.
    EXPECT_EQ(tree.count(), kMenu.size() - 1);
    EXPECT_TRUE(c.host.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Configurator, ConfiguratorTreePress, ::testing::ValuesIn(kPressCases), CaseName());

// Each item of the popup menu, in its order, against the button (or the double-click) that does
// the same in the window; both start from the same selection.
struct PopupCase {
    const char* name;
    const char* caption;
    // A pointer to a member, so that the table can name a button before any form exists. Perform
    // applies it to the form it creates.
    ui::Button TForm1::*button; // nullptr: a double-click in the tree
    const char* selected;
    const char* after;
};

// The starting tree is "Tools[Editor,Ghost],Games[Chess],Mail". Right puts Ghost under the sibling
// before it, Editor, and Left puts it in front of its former parent, Tools. The rows must keep the
// menu's order, because the test of the popup menu compares them by index.
const PopupCase kPopupCases[] = {
    {"Change", "Изменить", &TForm1::btnChange, "Editor", "Tools[Notepad,Ghost],Games[Chess],Mail"},
    {"Add", "Добавить", &TForm1::btnAdd, "Editor", "Tools[Editor,Ghost,Notepad],Games[Chess],Mail"},
    {"AddChild", "Добав.влож", &TForm1::btnaddChild, "Mail", "Tools[Editor,Ghost],Games[Chess],Mail[Notepad]"},
    {"Delete", "Удалить", &TForm1::btnDelete, "Ghost", "Tools[Editor],Games[Chess],Mail"},
    {"Up", "Вверх ^", &TForm1::btnUp, "Ghost", "Tools[Ghost,Editor],Games[Chess],Mail"},
    {"Down", "Вниз _", &TForm1::btnDown, "Editor", "Tools[Ghost,Editor],Games[Chess],Mail"},
    {"Right", "В группу >", &TForm1::btnRight, "Ghost", "Tools[Editor[Ghost]],Games[Chess],Mail"},
    {"Left", "Из группы", &TForm1::btnLeft, "Ghost", "Ghost,Tools[Editor],Games[Chess],Mail"},
    {"Go", "Запустить", nullptr, "Editor", "Tools[Editor,Ghost],Games[Chess],Mail"},
};

// What a command leaves behind for a user to see.
struct Outcome {
    std::string tree;
    std::string status;
    // Needed for "Go", which leaves the tree as it was: without the count, a command that did
    // nothing could look the same.
    std::size_t launches;
    bool operator==(const Outcome&) const = default;
};

Outcome Perform(const PopupCase& p, bool throughPopup) {
    Configurator c;
    // Set for every case, though just the three that show "Notepad" in their result use it. The
    // fresh Configurator gives the popup item and the button the same starting state.
    c.answerEditorWith({"Notepad", "C:\\Windows\\notepad.exe", "/n", ""});
    c.form.tv1.select(FindNode(c.form.tv1.tree(), p.selected));
    if (throughPopup)
        c.form.pm1.choose(p.name);
    else if (p.button)
        (c.form.*p.button).click();
    else
        c.form.tv1.doubleClick();
    return {Shape(c.form.tv1.tree()), c.form.stat1.text(), c.shell.calls.size()};
}

class ConfiguratorPopup : public ::testing::TestWithParam<PopupCase> {};

TEST_P(ConfiguratorPopup, ItemDoesWhatItsButtonDoes) {
    const PopupCase& p = GetParam();
    const Outcome popup = Perform(p, true);
    // The popup's result is held against the table and then against the button's. Comparing the
    // two ways alone would also pass if both did the same wrong thing.
    EXPECT_EQ(popup.tree, p.after);
    EXPECT_EQ(popup, Perform(p, false));
}

INSTANTIATE_TEST_SUITE_P(Configurator, ConfiguratorPopup, ::testing::ValuesIn(kPopupCases), CaseName());

TEST(ConfiguratorPopupMenu, OffersItsNineItemsInOrderOnTheTreeThenTheAdministrators) {
    Configurator c;
    EXPECT_EQ(c.form.tv1.popupMenu(), &c.form.pm1);
    const std::pair<const char*, const char*> administrators[] = {{"WhyHidden", "Почему скрыт?"},
                                                                  {"CheckMenu", "Проверить меню"},
                                                                  {"ShowAs", "Показать как…"},
                                                                  {"ShowHidden", "Показать скрытые"}};
    // Nine items and four make thirteen. The check has to stop the test on failure, because the
    // loops below index the items without looking at their number.
    ASSERT_EQ(c.form.pm1.items().size(), std::size(kPopupCases) + std::size(administrators));
    for (std::size_t i = 0; i < std::size(kPopupCases); ++i) {
        EXPECT_EQ(c.form.pm1.items()[i].name, kPopupCases[i].name);
        EXPECT_EQ(c.form.pm1.items()[i].caption, Utf8ToCp1251(kPopupCases[i].caption));
    }
    for (std::size_t i = 0; i < std::size(administrators); ++i) {
        EXPECT_EQ(c.form.pm1.items()[std::size(kPopupCases) + i].name, administrators[i].first);
        EXPECT_EQ(c.form.pm1.items()[std::size(kPopupCases) + i].caption, Utf8ToCp1251(administrators[i].second));
    }
}

TEST(ConfiguratorLaunch, StartsTheItemInEitherModeAndTheWindowStays) {
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode ? "test mode" : "setup mode");
        Configurator c;
        // The switch to test mode opens the save dialog, which is cancelled here so that the menu
        // file stays as it was.
        c.cancelDialogs();
        if (testMode)
            c.form.btnGo.click();
        c.form.tv1.select(FindNode(c.form.tv1.tree(), "Mail"));
        c.form.pm1.choose("Go");
        // Exactly one launch, checked with an assertion that ends the test because calls[0] is
        // read next.
        ASSERT_EQ(c.shell.calls.size(), 1u);
        EXPECT_EQ(c.shell.calls[0].file, "D:\\Mail\\mail.exe");
        EXPECT_EQ(c.shell.calls[0].parameters, "/check");
        EXPECT_TRUE(c.form.visible());
        EXPECT_EQ(c.form.stat1.text(), "");
        EXPECT_TRUE(c.host.boxes.empty());
    }
}

TEST(ConfiguratorTree, SelectingANodeLeavesTheStatusLineAlone) {
    Configurator c;
    // A text of its own instead of an empty line, so that clearing the status would be noticed as
    // well as overwriting it.
    c.form.stat1.setText("as it was");
    c.form.tv1.selectedByUser(FindNode(c.form.tv1.tree(), "Mail"));
    EXPECT_EQ(c.form.stat1.text(), "as it was");
}

} // namespace
} // namespace kv::test
