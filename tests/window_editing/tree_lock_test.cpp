// While the icon files are being written the tree must stay as it is: every command that would
// change it does nothing until the walk has ended, and runs then; under the item editor's lock
// it is refused.

#include "list_window.h"
#include "tests/common/editor_script.h"
#include "tree_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace kv::test {
namespace {

struct TreeCommand {
    const char* name;
    std::function<void(ListWindow&)> run;
};

const TreeCommand kTreeCommands[] = {
    {"Change", [](ListWindow& w) { w.editing.btnChangeClick(); }},
    {"Add", [](ListWindow& w) { w.editing.btnAddClick(); }},
    {"AddChild", [](ListWindow& w) { w.editing.btnaddChildClick(); }},
    {"Delete", [](ListWindow& w) { w.editing.btnDeleteClick(); }},
    {"Up", [](ListWindow& w) { w.editing.btnUpClick(); }},
    {"Down", [](ListWindow& w) { w.editing.btnDownClick(); }},
    {"Right", [](ListWindow& w) { w.editing.btnRightClick(); }},
    {"Left", [](ListWindow& w) { w.editing.btnLeftClick(); }},
    {"LoadList", [](ListWindow& w) { w.list.Load(); }},
};

constexpr const char* kTree = "A,B[B1,B2,B3]";

// A window on which each command, unless refused, changes the tree: the current node has
// neighbours on both sides and a parent, the editor confirms a new name, and the list holds
// another tree.
struct PreparedWindow : ListWindow {
    PreparedWindow() {
        BuildTree(tv1.tree(), kTree);
        tv1.select(FindNode(tv1.tree(), "B2"));
        btnOther.setFocus();
        stat1.setText("status");
        host.insideModal = [this](ui::Form& dialog) {
            ++modalRuns;
            TForm2& editor = AsItemEditor(dialog);
            Type(editor, {"N", "", "", ""});
            editor.btnSave.click();
        };
        std::ofstream(NativePath(menuPath + "\\start.txt"), std::ios::binary) << "0\r\nL\r\n\r\n\r\n\r\n";
        host.answerDialog = [this](ui::FileDialog& dialog) {
            ++dialogRuns;
            dialog.fileName = menuPath + "\\start.txt";
            return true;
        };
    }
    int modalRuns = 0;
    int dialogRuns = 0;
};

// What a command left of the window: nothing changed, as while it is held.
void ExpectUntouched(const PreparedWindow& w, const MenuNode* current) {
    EXPECT_EQ(TreeText(w.tv1.tree()), kTree);
    EXPECT_EQ(w.tv1.selected(), current);
    EXPECT_EQ(w.modalRuns, 0);
    EXPECT_EQ(w.dialogRuns, 0);
    EXPECT_TRUE(w.host.boxes.empty());
    EXPECT_EQ(w.stat1.text(), "status");
    EXPECT_TRUE(w.btnOther.focused());
}

TEST(TreeLock, KeepsBackEveryCommandThatWouldChangeTheTreeUntilTheWalkHasEnded) {
    for (const TreeCommand& command : kTreeCommands) {
        SCOPED_TRACE(command.name);
        PreparedWindow unlocked;
        command.run(unlocked);
        const std::string changed = TreeText(unlocked.tv1.tree());
        EXPECT_NE(changed, kTree) << "the command must change the tree when free";

        PreparedWindow locked;
        {
            const ScopedFlag lock = locked.treeLock.hold();
            command.run(locked);
            ExpectUntouched(locked, locked.tv1.selected());
        }
        locked.treeLock.runKeptCommands(locked.app);
        EXPECT_EQ(TreeText(locked.tv1.tree()), changed);
        // Run once, not again.
        locked.treeLock.runKeptCommands(locked.app);
        EXPECT_EQ(TreeText(locked.tv1.tree()), changed);
    }
}

TEST(TreeLock, TheItemEditorsLockRefusesThem) {
    for (const TreeCommand& command : kTreeCommands) {
        SCOPED_TRACE(command.name);
        PreparedWindow locked;
        MenuNode* current = locked.tv1.selected();
        {
            const ScopedFlag lock = locked.treeLock.holdRefusing();
            command.run(locked);
        }
        locked.treeLock.runKeptCommands(locked.app);
        ExpectUntouched(locked, current);
    }
}

} // namespace
} // namespace kv::test
