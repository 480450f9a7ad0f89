// The tree view of another process: read, selected, and double-clicked with the real mouse.
#include "driver/dialogs.h"
#include "driver/files.h"
#include "driver/status_bar.h"
#include "driver/tree_view.h"
#include "driver_tests/fixture_window_test.h"
#include "fixtures/started_marker.h"

namespace e2e {
namespace {

using ::testing::Ne;

// Gives each test a running program with its main window shown, and the handles of the tree and
// the status bar inside it.
class TreeViewTest : public FixtureWindowTest {
protected:
    void SetUp() override {
        FixtureWindowTest::SetUp();
        // Start gives a reference to a program that the fixture keeps; the pointer only remembers
        // it and must not delete it.
        program_ = &StartWindowProgram();
        window_ = WaitForShownWindow(*program_);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // handles unchecked.
        ASSERT_THAT(window_, Ne(nullptr));
        // With no such control, at() throws and the test fails here, where an index would read
        // past the end of the vector.
        tree_ = Descendants(window_, WC_TREEVIEWW).at(0);
        bar_ = Descendants(window_, STATUSCLASSNAMEW).at(0);
    }

    Program* program_ = nullptr;
    HWND window_ = nullptr;
    HWND tree_ = nullptr;
    HWND bar_ = nullptr;
};

TEST_F(TreeViewTest, ReadsEveryItemWithItsLevelInPreOrder) {
    EXPECT_EQ(TreeItemCount(tree_), 3u);
    // Two spaces stand for one level: the first two items are roots, and the third is a child of
    // the second.
    EXPECT_THAT(TreeOutline(tree_), Reads("Маркер\nГруппа\n  Пропавшая\n"_cp));
}

TEST_F(TreeViewTest, SelectingAnItemIsSeenByTheTreesOwner) {
    HTREEITEM missing = FindTreeItem(tree_, Wide(fixture::kMissingItem));
    ASSERT_THAT(missing, Ne(nullptr));

    SelectTreeItem(tree_, missing);

    // The tree's own selection is read at once; the owner's reaction shows in the status bar and
    // is polled for.
    EXPECT_EQ(SelectedTreeItem(tree_), missing);
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar_) != Wide(fixture::kReady); }));
    EXPECT_THAT(StatusText(bar_), Reads("Выбрано: Пропавшая"_cp));
}

TEST_F(TreeViewTest, ADoubleClickOnAProgramStartsItAndTheWindowHides) {
    HTREEITEM marker = FindTreeItem(tree_, Wide(fixture::kMarkerItem));
    ASSERT_THAT(marker, Ne(nullptr));
    const std::wstring markerFile = InFolder(fixture::kStartedMarker);
    // A file left from before would end the wait below without any program having started.
    ASSERT_FALSE(FileExists(markerFile));

    ASSERT_TRUE(DoubleClickTreeItem(tree_, marker));

    EXPECT_TRUE(WaitUntil([&] { return FileExists(markerFile); }));
    EXPECT_THAT(ReadFileBytes(markerFile), Holds(fixture::kMarkerArguments));
    EXPECT_TRUE(WaitUntil([&] { return !IsShown(window_); }));
    // Hidden windows are still found among the windows of their process.
    EXPECT_EQ(FindTopLevel(program_->Id(), Wide(fixture::kClassName), Wide(fixture::kCaption)), window_);
    // Hiding is not ending: the process has to outlive its visible window.
    EXPECT_TRUE(program_->IsRunning());
}

TEST_F(TreeViewTest, ADoubleClickHitsTheItemUnderThePointerAndNoOther) {
    HTREEITEM missing = FindTreeItem(tree_, Wide(fixture::kMissingItem));
    ASSERT_THAT(missing, Ne(nullptr));

    ASSERT_TRUE(DoubleClickTreeItem(tree_, missing));

    HWND box = WaitForMessageBox(program_->Id());
    ASSERT_THAT(box, Ne(nullptr));
    EXPECT_THAT(MessageBoxText(box), Reads(fixture::kMissingMessage));
    EXPECT_EQ(SelectedTreeItem(tree_), missing);
    // Looked at only once the box is open, when the double-click has already been handled; any
    // earlier, a missing file would prove nothing.
    EXPECT_FALSE(FileExists(InFolder(fixture::kStartedMarker)));
    PressOk(box);
    // Unlike a successful start, a failed one leaves the window on the screen.
    EXPECT_TRUE(IsShown(window_));
}

} // namespace
} // namespace e2e
