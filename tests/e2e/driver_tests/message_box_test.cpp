// Message boxes: found among the windows of their process, read, and confirmed.
#include "driver/dialogs.h"
#include "driver/status_bar.h"
#include "driver/window_actions.h"
#include "driver_tests/fixture_window_test.h"

namespace e2e {
namespace {

using ::testing::Ne;

class MessageBoxTest : public FixtureWindowTest {};

TEST_F(MessageBoxTest, ReadsABoxShownBeforeTheMainWindowAndConfirmsIt) {
    Program& program = StartWindowProgram(Wide(fixture::kGreetingOption));

    HWND box = WaitForMessageBox(program.Id());
    ASSERT_THAT(box, Ne(nullptr));
    EXPECT_THAT(MessageBoxText(box), Reads(fixture::kGreeting));
    EXPECT_THAT(TextOf(box), Reads(fixture::kBoxCaption));
    // The search names no caption and would find a hidden window too, so nullptr means that the
    // main window does not exist yet while the greeting is open.
    EXPECT_EQ(FindTopLevel(program.Id(), Wide(fixture::kClassName)), nullptr);

    PressOk(box);
    EXPECT_THAT(WaitForShownWindow(program), Ne(nullptr));
    // One look is enough: the main window, waited for above, comes only after the box has been
    // answered.
    EXPECT_EQ(FindMessageBox(program.Id()), nullptr);
}

TEST_F(MessageBoxTest, APressedButtonOpensABoxAndItsHandlerGoesOnOnlyAfterOk) {
    Program& program = StartWindowProgram();
    HWND window = WaitForShownWindow(program);
    ASSERT_THAT(window, Ne(nullptr));
    HWND bar = Descendants(window, STATUSCLASSNAMEW).at(0);

    PressButton(Button(window, fixture::kMessageButton));
    HWND box = WaitForMessageBox(program.Id());
    ASSERT_THAT(box, Ne(nullptr));
    EXPECT_THAT(MessageBoxText(box), Reads(fixture::kMessage));
    // The old text is the proof that the handler still stands inside the box.
    EXPECT_THAT(StatusText(bar), Reads(fixture::kReady));

    PressOk(box);
    // The handler goes on in the other process after OK, so its text is polled for. The matcher
    // below compares again to show the text actually read if the wait ran out.
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar) == Wide(fixture::kMessageClosed); }));
    EXPECT_THAT(StatusText(bar), Reads(fixture::kMessageClosed));
}

} // namespace
} // namespace e2e
