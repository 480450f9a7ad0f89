// Setup mode, switched by the tiny button: the twelve editing and saving buttons, the whole
// menu, and back.
#include "driver/screenshot.h"
#include "driver/tree_view.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/setup_mode.h"
#include "launcher_tests/test_menu.h"

namespace e2e {
namespace {

using ::testing::Ne;

class SetupModeTest : public LauncherTest {
protected:
    // Leaves a launcher running outside setup mode, with its window in window_. A fatal failure
    // here skips the test body, so the tests use window_ without checking it again.
    void SetUp() override {
        LauncherTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
        program_ = &StartLauncher();
        window_ = WaitForMenu(*program_, test_menu::kPrunedOutline);
        ASSERT_THAT(window_, Ne(nullptr));
        // The twelve buttons have to exist from the start, though hidden. After this check, "not
        // shown" in a test means hidden and not absent.
        for (std::string_view caption : setup_mode::kButtons)
            ASSERT_THAT(Button(window_, caption), Ne(nullptr)) << "no button " << Printable(caption);
    }

    // The same button switches setup mode on and off, so a second call undoes the first.
    void Toggle() { PressButton(Button(window_, setup_mode::kToggle)); }

    // Looks once and does not wait. Call it after a wait has shown that the switch went through,
    // or it may see the buttons in their former state.
    void ExpectSetupButtonsShown(bool shown) {
        for (std::string_view caption : setup_mode::kButtons)
            EXPECT_EQ(IsShown(Button(window_, caption)), shown) << Printable(caption);
    }

    // Not owned: it points to the object that StartLauncher returns by reference.
    Program* program_ = nullptr;
    HWND window_ = nullptr;
};

TEST_F(SetupModeTest, OutsideSetupModeOnlyTheEverydayButtonsAreShown) {
    ExpectSetupButtonsShown(false);
    for (std::string_view caption : setup_mode::kAlwaysShown) {
        HWND button = Button(window_, caption);
        ASSERT_THAT(button, Ne(nullptr)) << Printable(caption);
        EXPECT_TRUE(IsShown(button)) << Printable(caption);
        EXPECT_TRUE(IsEnabled(button)) << Printable(caption);
    }
}

TEST_F(SetupModeTest, TheTinyButtonShowsTheTwelveButtonsAndTheWholeMenu) {
    Toggle();

    EXPECT_TRUE(WaitUntil([&] { return TextOf(window_) == Wide(kSetupCaption); }));
    EXPECT_THAT(TextOf(window_), Reads(kSetupCaption));
    // As with the caption above, the wait only gives the launcher time; the comparison after it is
    // what fails, with the text that was found.
    WaitForOutline(window_, test_menu::kWholeOutline);
    EXPECT_THAT(TreeOutline(Tree(window_)), Reads(test_menu::kWholeOutline));
    ExpectSetupButtonsShown(true);
    // Of the twelve buttons eleven have to be enabled: the expected value is false for
    // kDisabledButton alone.
    for (std::string_view caption : setup_mode::kButtons)
        EXPECT_EQ(IsEnabled(Button(window_, caption)), caption != setup_mode::kDisabledButton) << Printable(caption);

    PressButton(Button(window_, "Развернуть"_cp));
    HWND tree = Tree(window_);
    EXPECT_TRUE(
        WaitUntil([&] { return TreeItemRect(tree, FindTreeItem(tree, Wide("Текстовый процессор"_cp))).has_value(); }));
    ASSERT_TRUE(BringToFront(window_));
    EXPECT_TRUE(SaveWindowScreenshot(window_, ArtifactPath("launcher_setup_mode.bmp")));
}

TEST_F(SetupModeTest, TheSecondPressLeavesSetupModeAndPrunesTheMenuAgain) {
    Toggle();
    // The second press has to wait for the tree of the first, because a press that falls into a
    // running refresh is dropped.
    ASSERT_TRUE(WaitForOutline(window_, test_menu::kWholeOutline));

    Toggle();

    // The caption after leaving setup mode is not the one from the start: kLeftCaption has no
    // blank after "КВИЛОН.", while kCaption has one.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(window_) == Wide(setup_mode::kLeftCaption); }));
    EXPECT_THAT(TextOf(window_), Reads(setup_mode::kLeftCaption));
    WaitForOutline(window_, test_menu::kPrunedOutline);
    EXPECT_THAT(TreeOutline(Tree(window_)), Reads(test_menu::kPrunedOutline));
    ExpectSetupButtonsShown(false);
}

} // namespace
} // namespace e2e
