// The tree control follows the menu model item by item, and what the user does in it reaches
// the tree view control as its events.
#include "deep_tree_program.h"
#include "message_spy.h"
#include "sample_window.h"
#include "win32_probe.h"

#include "core/cp1251.h"
#include "sys/win32/kernel_and_icon_handles.h"
#include "sys/win32/text.h"

#include <commctrl.h>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

#include <windowsx.h>

namespace kv::test {
namespace {

using namespace kv::literals;

// Every test starts from the tree A(B,C),D, built through the model of the form's tree view. a to
// d point at the nodes of the latest fill, so after a refill or a removal no older copy of such a
// pointer may be followed.
class TreeControl : public testing::Test {
protected:
    TreeControl() { fill(); }
    void fill() {
        model().clear();
        a = &model().addChild(nullptr, "A");
        b = &model().addChild(a, "B");
        c = &model().addChild(a, "C");
        d = &model().addChild(nullptr, "D");
    }
    MenuTree& model() { return w.form.tv1.tree(); }
    HWND tree() const { return w.window(w.form.tv1); }
    int count() const { return static_cast<int>(SendMessageW(tree(), TVM_GETCOUNT, 0, 0)); }
    HTREEITEM item(const std::string& text) const { return ItemWithText(tree(), text); }
    // The TRUE asks for the rectangle of the caption alone, so the point falls on the text and not
    // on the button or the empty rest of the line. The item must exist and its ancestors must be
    // open, or no rectangle is filled in. A caption from 20 to 60 across gives x = 40.
    POINT middleOf(const std::string& text) const {
        RECT r{};
        // The message takes the item in the rectangle it fills.
        const HTREEITEM handle = item(text);
        std::memcpy(&r, &handle, sizeof handle);
        SendMessageW(tree(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // A press of a mouse button as the user makes it: the control follows the button until it
    // is let go, so the release is queued first.
    void press(UINT down, UINT up, POINT at) const {
        PostMessageW(tree(), up, 0, MAKELPARAM(at.x, at.y));
        SendMessageW(tree(), down, down == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }

    SampleWindow w;
    MenuNode *a, *b, *c, *d;
};

TEST_F(TreeControl, FollowsTheModelsInsertsMovesDeletesAndClearing) {
    // The steps build on one another, so their order is part of the test: C leaves A before A is
    // deleted and therefore survives it. From the six items of D(Ц,A(B,F)),E the deletion takes A,
    // B and F and leaves three. The lambdas read a to d when they run, not when the table is made.
    const struct {
        const char* step;
        std::function<void()> change;
        const char* items;
    } steps[] = {
        {"filled", [] {}, "A(B,C),D"},
        {"a new last root", [&] { model().addSibling(d, "E"); }, "A(B,C),D,E"},
        {"a new last child", [&] { model().addChild(a, "F"); }, "A(B,C,F),D,E"},
        {"moved before the first root", [&] { model().moveBefore(*d, *a); }, "D,A(B,C,F),E"},
        {"moved into a group with its subtree", [&] { model().moveInto(*a, *d); }, "D(A(B,C,F)),E"},
        {"moved out before its group", [&] { model().moveBefore(*c, *a); }, "D(C,A(B,F)),E"},
        {"renamed", [&] { model().setCaption(*c, std::string("Ц"_cp)); }, "D(Ц,A(B,F)),E"},
        {"deleted with its subtree", [&] { model().remove(*a); }, "D(Ц),E"},
        {"cleared", [&] { model().clear(); }, ""},
    };
    for (const auto& s : steps) {
        s.change();
        // TreeItems answers in Windows-1251 while the table is written in UTF-8, hence the
        // conversion.
        EXPECT_EQ(TreeItems(tree()), Utf8ToCp1251(s.items)) << s.step;
        EXPECT_EQ(count(), static_cast<int>(model().count())) << s.step;
    }
}

// A group whose children are gone is shown as one never opened, so that a child added to it later
// stays hidden, under a "+", until the user opens the group.
TEST_F(TreeControl, AGroupLeftWithoutChildrenKeepsItsNextChildHidden) {
    const struct {
        const char* how;
        std::function<void()> emptyC;
    } cases[] = {
        {"its only child moved out", [&] { model().moveBefore(*d, *c); }},
        {"its only child removed", [&] { model().remove(*d); }},
    };
    for (const auto& group : cases) {
        // Each case needs a fresh tree, since the one before it moved or removed D. The lambdas
        // reach c and d through the fixture and so work on the new nodes.
        fill();
        // A stays open from here on, so whether E gets a line depends on C alone.
        model().setExpanded(*a, true);
        // The move makes D the only child of C and opens C. The assertion makes sure of that: if C
        // had never been open, the checks for a closed C would prove nothing.
        model().moveInto(*d, *c);
        ASSERT_TRUE(ItemExpanded(tree(), item("C"))) << group.how;
        group.emptyC();
        model().addChild(c, "E");
        EXPECT_FALSE(ItemExpanded(tree(), item("C"))) << group.how;
        EXPECT_FALSE(ItemShown(tree(), item("E"))) << group.how;
        EXPECT_TRUE(ItemHasChildren(tree(), item("C"))) << group.how;

        // The key acts on the current item, so C is made current first.
        SendMessageW(tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item("C")));
        SendMessageW(tree(), WM_KEYDOWN, VK_ADD, 0);
        EXPECT_TRUE(ItemShown(tree(), item("E"))) << group.how;
        EXPECT_TRUE(c->expanded()) << group.how << ": the model knows that the user opened it";
    }
}

TEST_F(TreeControl, ShowsTheModelsExpandedStateAndImages) {
    model().setExpanded(*a, true);
    EXPECT_TRUE(ItemExpanded(tree(), item("A")));
    model().moveInto(*d, *c);
    EXPECT_TRUE(ItemExpanded(tree(), item("C"))) << "a move opens the new parent";
    model().collapseAll();
    EXPECT_FALSE(ItemExpanded(tree(), item("A")));
    EXPECT_FALSE(ItemExpanded(tree(), item("C")));
    model().expandAll();
    EXPECT_TRUE(ItemExpanded(tree(), item("A")));
    EXPECT_TRUE(ItemExpanded(tree(), item("C")));
    // A goes under a new root, which gives E(A(B,C(D))). D has a line only if E, A and C are all
    // open, so the check of D covers the whole path.
    model().moveInto(*a, model().addChild(nullptr, "E"));
    EXPECT_TRUE(ItemExpanded(tree(), item("A"))) << "a moved group keeps its open groups open";
    EXPECT_TRUE(ItemExpanded(tree(), item("C")));
    EXPECT_TRUE(ItemShown(tree(), item("D")));

    model().setImages(*b, 1, 0);
    TVITEMW query{};
    query.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    query.hItem = item("B");
    SendMessageW(tree(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    EXPECT_EQ(query.iImage, 1);
    EXPECT_EQ(query.iSelectedImage, 0);
}

// A is opened by the keyboard and not through the model, so collapseAll is tried on a state that
// the model could learn only from the control.
TEST_F(TreeControl, ANodeTheUserOpensIsClosedWithAllTheOthers) {
    SendMessageW(tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item("A")));
    SendMessageW(tree(), WM_KEYDOWN, VK_ADD, 0);
    EXPECT_TRUE(ItemExpanded(tree(), item("A")));
    EXPECT_TRUE(a->expanded()) << "the model knows what the user opened";
    model().collapseAll();
    EXPECT_FALSE(ItemExpanded(tree(), item("A")));
}

TEST_F(TreeControl, ReportsTheUsersSelectionButNotItsOwnWhileFollowingTheModel) {
    std::vector<MenuNode*> changes;
    w.form.tv1.onChange = [&](MenuNode* node) { changes.push_back(node); };
    press(WM_LBUTTONDOWN, WM_LBUTTONUP, middleOf("D"));
    EXPECT_EQ(w.form.tv1.selected(), d);
    EXPECT_EQ(changes, std::vector<MenuNode*>{d});

    model().moveBefore(*d, *a);
    EXPECT_EQ(changes.size(), 1u) << "a move raises no selection change";
    EXPECT_EQ(ItemText(tree(), TreeView_GetSelection(tree())), "D") << "the moved node stays current";

    // A selection made by the program is reported as well, which is why b stands in the list at
    // the end.
    w.form.tv1.select(b);
    EXPECT_EQ(ItemText(tree(), TreeView_GetSelection(tree())), "B");
    // Removing A takes the current node B with it. The selection becomes empty, yet no change is
    // reported: the list still has two entries, where b is only compared as an address.
    model().remove(*a);
    EXPECT_EQ(w.form.tv1.selected(), nullptr);
    EXPECT_EQ(TreeView_GetSelection(tree()), nullptr) << "the control shows no current node either";
    EXPECT_EQ(changes, (std::vector<MenuNode*>{d, b}));
}

// A refresh empties the tree and reads it again inside one update, adding items that it then
// takes away again: the control hears only of what is left when the update ends.
TEST_F(TreeControl, RefilledWithinAnUpdateDeletesOnlyWhatItShowedAndShowsWhatIsLeft) {
    w.form.tv1.select(b);
    // The control reports each item it deletes and each change of its selection to its parent.
    int deletions = 0, selectionChanges = 0;
    // WM_NOTIFY reaches the parent from any of its controls, so the sender is compared with the
    // tree before anything is counted. The two counters are declared before the spy and so outlive
    // it.
    const MessageSpy reports(GetParent(tree()), w.application, [&](UINT message, WPARAM, LPARAM lParam) {
        if (message != WM_NOTIFY)
            return;
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.hwndFrom != tree())
            return;
        deletions += header.code == TVN_DELETEITEMW;
        selectionChanges += header.code == TVN_SELCHANGEDW;
    });
    // Six nodes are added and Y and V taken away again, which leaves X(Z2),W,U. The four deletions
    // expected are those of A, B, C and D; had Y or V reached the control, their removal would
    // raise the count.
    model().beginUpdate();
    model().clear();
    MenuNode& x = model().addChild(nullptr, "X");
    MenuNode& y = model().addChild(&x, "Y");
    MenuNode& z = model().addChild(&x, "Z");
    model().addChild(nullptr, "W");
    MenuNode& v = model().addChild(nullptr, "V");
    model().addChild(nullptr, "U");
    model().remove(y);
    model().remove(v);
    model().setCaption(z, "Z2");
    model().setExpanded(x, true);
    w.form.tv1.select(&z);
    model().endUpdate();

    EXPECT_EQ(TreeItems(tree()), "X(Z2),W,U");
    EXPECT_TRUE(ItemExpanded(tree(), item("X")));
    EXPECT_EQ(ItemText(tree(), TreeView_GetSelection(tree())), "Z2") << "the current node is shown";
    EXPECT_EQ(deletions, 4) << "the items shown before, and none of those taken away within";
    EXPECT_LE(selectionChanges, 2) << "away from the old items once, to the current node once";
}

// A refill of many items goes into the control when the update ends, where the view hears between
// the items so that the window can run its messages; the control is whole at the end, in order.
TEST_F(TreeControl, ALongRefillLetsTheViewActBetweenItsItems) {
    constexpr int kItems = 3000;
    int partlyFilled = 0;
    w.form.tv1.whileShowingMany = [&] {
        const int shown = count();
        partlyFilled += shown > 0 && shown < kItems;
    };
    model().beginUpdate();
    model().clear();
    for (int i = 0; i < kItems; ++i)
        model().addChild(nullptr, "Item " + std::to_string(i));
    model().endUpdate();
    w.form.tv1.whileShowingMany = nullptr;

    EXPECT_GT(partlyFilled, 0);
    ASSERT_EQ(count(), kItems);
    std::string expected;
    for (int i = 0; i < kItems; ++i)
        expected += (i ? ",Item " : "Item ") + std::to_string(i);
    EXPECT_EQ(TreeItems(tree()), expected);
    // The last item is measured like the first: the control scrolls to it and it lies in view.
    const HTREEITEM last = item("Item " + std::to_string(kItems - 1));
    SendMessageW(tree(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(last));
    RECT r{};
    std::memcpy(&r, &last, sizeof last);
    ASSERT_TRUE(SendMessageW(tree(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
    EXPECT_GT(r.right, r.left);
}

TEST_F(TreeControl, FindsTheNodeUnderAPoint) {
    // C has no line, and so no middle to point at, until A is open.
    model().setExpanded(*a, true);
    EXPECT_EQ(w.form.tv1.nodeAt(middleOf("C").x, middleOf("C").y), c);
    EXPECT_EQ(w.form.tv1.nodeAt(middleOf("D").x, middleOf("D").y), d);
    RECT client{};
    GetClientRect(tree(), &client);
    EXPECT_EQ(w.form.tv1.nodeAt(client.right / 2, client.bottom - 2), nullptr) << "below the last item";
}

TEST_F(TreeControl, ReportsDoubleClicksAndMousePresses) {
    int doubleClicks = 0;
    std::vector<std::pair<ui::MouseButton, MenuNode*>> presses;
    w.form.tv1.onDblClick = [&] { ++doubleClicks; };
    w.form.tv1.onMouseDown = [&](ui::MouseButton button, int x, int y) {
        presses.emplace_back(button, w.form.tv1.nodeAt(x, y));
    };
    const POINT onD = middleOf("D");
    // The double click is sent without a press before it and must not be reported as one: the list
    // checked below holds just the press that follows.
    SendMessageW(tree(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onD.x, onD.y));
    EXPECT_EQ(doubleClicks, 1);
    press(WM_LBUTTONDOWN, WM_LBUTTONUP, onD);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], std::make_pair(ui::MouseButton::Left, d));
}

TEST_F(TreeControl, EditsCaptionsInPlaceOnlyWhenNotReadOnly) {
    const struct {
        bool readOnly;
        const char* caption;
    } cases[] = {{true, "B"}, {false, "Новое имя"}};
    for (const auto& edit : cases) {
        w.form.tv1.setReadOnly(edit.readOnly);
        model().setCaption(*b, "B");
        const auto editor =
            reinterpret_cast<HWND>(SendMessageW(tree(), TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item("B"))));
        EXPECT_EQ(editor == nullptr, edit.readOnly);
        if (editor) {
            SetWindowTextW(editor, sys::win32::Wide(Utf8ToCp1251("Новое имя")).c_str());
            SendMessageW(tree(), TVM_ENDEDITLABELNOW, FALSE, 0);
        }
        EXPECT_EQ(b->caption(), Utf8ToCp1251(edit.caption));
        EXPECT_EQ(b->data().Name, "") << "only the caption is edited";
        EXPECT_TRUE(item(Utf8ToCp1251(edit.caption)));
    }
}

TEST_F(TreeControl, AnEditThatTheViewRefusesWhenItBeginsOrEndsLeavesTheCaption) {
    const struct {
        const char* name;
        bool refusedAtTheBeginning;
    } cases[] = {{"refused when the edit box would open", true}, {"refused when the edit is confirmed", false}};
    w.form.tv1.setReadOnly(false);
    for (const auto& edit : cases) {
        // The handler holds a reference to this variable, which lives for one pass, so it is
        // replaced in each pass and taken off after the loop. In the second case the value is
        // false while the box opens and true when the edit ends: the same handler allows the
        // beginning and refuses the end.
        bool refusing = edit.refusedAtTheBeginning;
        w.form.tv1.onEditing = [&](MenuNode& node, bool& allowEdit) {
            EXPECT_EQ(&node, b);
            allowEdit = !refusing;
        };
        const auto editor =
            reinterpret_cast<HWND>(SendMessageW(tree(), TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item("B"))));
        EXPECT_EQ(editor == nullptr, edit.refusedAtTheBeginning) << edit.name;
        if (editor) {
            refusing = true;
            SetWindowTextW(editor, L"Edited");
            SendMessageW(tree(), TVM_ENDEDITLABELNOW, FALSE, 0);
        }
        EXPECT_EQ(b->caption(), "B") << edit.name;
        EXPECT_TRUE(item("B")) << edit.name;
        EXPECT_FALSE(item("Edited")) << edit.name;
    }
    w.form.tv1.onEditing = nullptr;
}

// Deeper than the control's own delete can recurse on a program's default stack of 2 MB: under
// Wine a bare tree control overflows it from about 15,000 nested items on.
constexpr int kDeepChain = 20000;
// Long enough for a loaded machine; only a program that hangs reaches it.
constexpr DWORD kDeepTreeDeadlineMs = 300000;

// The deep tree program, started beside this test program on one step.
class DeepTreeRun {
public:
    explicit DeepTreeRun(const std::wstring& step) {
        wchar_t self[MAX_PATH];
        std::wstring program(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
        program.replace(program.find_last_of(L'\\') + 1, std::wstring::npos, kDeepTreeProgram);
        // The path is quoted because it may hold blanks. CreateProcessW may write into the command
        // line, so it gets a buffer that can be changed.
        std::wstring commandLine = L"\"" + program + L"\" " + step + L" " + std::to_wstring(kDeepChain);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started))
            return;
        process_.reset(started.hProcess);
        CloseHandle(started.hThread);
    }

    // What its exit code tells, once it has ended.
    std::string outcome() const {
        if (!process_)
            return "not started";
        // The deadline runs from this call, not from the start of the program. A program that
        // passes it is ended here, so that it does not go on running after the test.
        if (WaitForSingleObject(process_.get(), kDeepTreeDeadlineMs) != WAIT_OBJECT_0) {
            TerminateProcess(process_.get(), 1);
            return "hung";
        }
        DWORD exitCode = 0;
        GetExitCodeProcess(process_.get(), &exitCode);
        switch (exitCode) {
        case kDeepTreeShown:
            return "shown";
        case kDeepTreeDiffers:
            return "the control holds other items than the model";
        // A program ended by an unhandled exception leaves the exception's code as its exit code,
        // 0xC00000FD for a stack overflow. The ten characters and the closing zero fit into the
        // sixteen.
        default:
            char code[16];
            std::snprintf(code, sizeof code, "0x%08lX", exitCode);
            return std::string("ended before its end, with ") + code;
        }
    }

private:
    sys::win32::UniqueHandle process_;
};

TEST(DeepTreeControl, IsTakenApartWithoutEndingTheProgram) {
    const std::wstring steps[] = {L"clear", L"remove", L"move", L"close"};
    // Side by side: under Wine each one takes seconds.
    std::vector<DeepTreeRun> runs;
    for (const std::wstring& step : steps)
        runs.emplace_back(step);
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].outcome(), "shown") << sys::win32::Narrow(steps[i]);
}

} // namespace
} // namespace kv::test
