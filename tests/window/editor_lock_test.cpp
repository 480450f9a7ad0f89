// The item editor's modal loop runs timers and lets the window take commands: while it is open
// nothing may reload, clear or change the tree, so that the edited copy comes back to the node
// that it was taken from.

#include "core/cp1251.h"
#include "test_window.h"
#include "tests/common/editor_script.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv::test {
namespace {

TEST(ItemEditorOpen, LocksTheTreeUntilItCloses) {
    const struct {
        const char* name;
        std::function<void(TestWindow&)> run;
    } commands[] = {
        {"refresh", [](TestWindow& w) { PartsOf(w).refresh.Load2(); }},
        {"save icons", [](TestWindow& w) { PartsOf(w).iconSet.btnSaveIcoClick(); }},
        {"read list", [](TestWindow& w) { PartsOf(w).legacyList.Load(); }},
        {"delete", [](TestWindow& w) { PartsOf(w).editing.btnDeleteClick(); }},
        {"change", [](TestWindow& w) { PartsOf(w).editing.btnChangeClick(); }},
        {"caption edited in place", [](TestWindow& w) { w.tv1.captionEdited(*w.tv1.selected(), "Edited"); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        OpenWindow w({{"A", ""}, {"B", ""}}, true);
        w.window.tv1.setReadOnly(false);
        w.writeMenu({{"Other", ""}});
        w.disk.files["C:\\menu\\start.txt"] = "0\r\nL\r\n\r\n\r\n\r\n";
        w.host.answerDialog = [](ui::FileDialog& dialog) {
            dialog.fileName = "C:\\menu\\start.txt";
            return true;
        };
        w.window.tv1.select(FindNode(w.window.tv1.tree(), "B"));
        w.forget();
        int editors = 0;
        w.host.insideModal = [&](ui::Form& form) {
            ++editors;
            // Only the first editor answers; one that the command would open is not expected.
            if (editors > 1)
                return;
            command.run(w.window);
            Type(AsItemEditor(form), {"N", "C:\\n.exe", "", ""});
            AsItemEditor(form).btnSave.click();
        };
        PartsOf(w.window).editing.btnChangeClick();
        EXPECT_EQ(editors, 1);
        EXPECT_EQ(Shape(w.window.tv1.tree()), "A,N");
        EXPECT_EQ(FindNode(w.window.tv1.tree(), "N")->data(), (TMyRun{"N", "C:\\n.exe", "", ""}));
        EXPECT_EQ(w.disk.callsOn("read", "C:\\menu\\"), 0);
        EXPECT_EQ(w.disk.callsOn("write", kIconFolder), 0);
        EXPECT_TRUE(w.host.boxes.empty());

        // Closed, the editor leaves the tree free again.
        PartsOf(w.window).refresh.Load2();
        EXPECT_EQ(Shape(w.window.tv1.tree()), "Other");
    }
}

} // namespace
} // namespace kv::test
