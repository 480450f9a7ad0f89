// The hidden setup mode: the tiny button switches it, shows the twelve editing and saving
// buttons and reloads the menu without or with the availability check.

#include "core/cp1251.h"
#include "launcher_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

// Drives the launcher through its own buttons and compares the resulting tree, captions and button
// states. Entering and leaving setup mode both go through btnV, so the tests depend on the number
// of presses since start(), which leaves the launcher in user mode. Each press loads the menu file
// again, which decides what the tree shows and what becomes of edits made only in it.
std::string Cp(std::string_view text) {
    return std::string(text);
}

TEST(LauncherSetupMode, TheTinyButtonSwitchesCaptionButtonsAndPruning) {
    Launcher l({{"Here", "C:\\here.exe"}, {"Missing", "C:\\missing.exe"}});
    l.disk.files["C:\\here.exe"] = ProgramFile("here");
    l.start();
    std::vector<std::string> switched;
    for (ui::Button* button : l.form.setupButtons())
        Record<PropertyLog>(*button, [&switched, button](ui::Property property) {
            // Other property changes are ignored, so the list holds visibility changes alone.
            if (property == ui::Property::Visible)
                switched.push_back(button->name());
        });
    const std::vector<std::string> order = {"btnChange", "btnAdd", "btnSave", "btnaddChild", "btnDelete", "btnLeft",
                                            "btnRight",  "btnUp",  "btnDown", "btnSaveIco",  "btnSave2",  "btnLoad2"};
    // Both rows run on one launcher, so their order matters. Missing has no file on the disk: it
    // stays in setup mode and is pruned on the way out.
    const struct {
        bool setupMode;
        std::string caption;
        std::string shape;
    } clicks[] = {
        {true, Cp("!!! Режим настройки !!"_cp), "Here,Missing"},
        {false, Cp("КВИЛОН.Выберите программу"_cp), "Here"},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.setupMode ? "into setup mode" : "out of setup mode");
        switched.clear();
        l.form.btnV.click();
        EXPECT_EQ(l.form.SetupMode, click.setupMode);
        EXPECT_EQ(l.form.caption(), click.caption);
        // Equality also proves that each button changed just once per press.
        EXPECT_EQ(switched, order);
        for (const ui::Button* button : l.form.setupButtons())
            EXPECT_EQ(button->visible(), click.setupMode) << button->name();
        EXPECT_FALSE(l.form.btnSave.enabled());
        EXPECT_EQ(Shape(l.form.tv1.tree()), click.shape);
    }
}

TEST(LauncherSetupMode, LeavingItDropsUnsavedEdits) {
    Launcher l({Item{"A", ""}});
    l.start();
    l.form.btnV.click();
    l.form.tv1.select(FindNode(l.form.tv1.tree(), "A"));
    l.form.btnDelete.click();
    // Without this stop, a delete that did nothing would let the last check pass.
    ASSERT_TRUE(l.form.tv1.tree().empty());
    l.form.btnV.click();
    EXPECT_EQ(Shape(l.form.tv1.tree()), "A");
}

TEST(LauncherSetupMode, ExpandAndCollapseReachEveryLevel) {
    // The third value is the parent's index: A11 names 1, which is A1, and B1 names 4, which is B.
    Launcher l({{"A", ""}, {"A1", "", 0}, {"A11", "", 1}, {"A111", "", 2}, {"B", ""}, {"B1", "", 4}});
    l.start();
    const auto expandedGroups = [&] {
        std::string out;
        // The walk goes down into children before siblings, hence A A1 A11 B; the leaves A111 and
        // B1 do not count as expanded.
        for (const MenuNode* node = l.form.tv1.tree().firstNode(); node; node = node->next())
            if (node->expanded())
                out += node->caption() + " ";
        return out;
    };
    l.form.btnExpandAll.click();
    EXPECT_EQ(expandedGroups(), "A A1 A11 B ");
    l.form.btnCollapseAll.click();
    EXPECT_EQ(expandedGroups(), "");
}

} // namespace
} // namespace kv::test
