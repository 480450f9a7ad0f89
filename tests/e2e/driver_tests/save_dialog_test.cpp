// The save dialog, answered the way a person does: by typing the file's path.
#include "driver/dialogs.h"
#include "driver/files.h"
#include "driver/status_bar.h"
#include "driver/window_actions.h"
#include "driver_tests/fixture_window_test.h"

namespace e2e {
namespace {

using ::testing::Ne;

class SaveDialogTest : public FixtureWindowTest {};

TEST_F(SaveDialogTest, TheTypedPathIsTheFileThatIsWritten) {
    Program& program = StartWindowProgram();
    HWND window = WaitForShownWindow(program);
    ASSERT_THAT(window, Ne(nullptr));
    const std::wstring target = InFolder("сохранённое меню.ini"_cp);

    PressButton(Button(window, fixture::kSaveButton));
    HWND dialog = WaitForFileDialog(program.Id());
    ASSERT_THAT(dialog, Ne(nullptr));
    ASSERT_TRUE(TypeFileName(dialog, target));

    // The window says what it saved once the file is closed.
    HWND bar = Descendants(window, STATUSCLASSNAMEW).at(0);
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar) != Wide(fixture::kReady); }));
    EXPECT_EQ(StatusText(bar), Wide(fixture::kSavedPrefix) + target);
    EXPECT_THAT(ReadFileBytes(target), Holds(fixture::kSavedContent));
    EXPECT_FALSE(FileExists(InFolder(fixture::kProposedFile)));
}

} // namespace
} // namespace e2e
