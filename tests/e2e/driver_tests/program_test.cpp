// Programs started by a test: their end, their exit code, and their end with the test.
#include "driver/window_actions.h"
#include "driver_tests/fixture_window_test.h"

namespace e2e {
namespace {

using ::testing::Eq;
using ::testing::Ne;
using ::testing::Optional;

class ProgramTest : public FixtureWindowTest {};

TEST_F(ProgramTest, ClosingTheWindowEndsItsProgramWithItsExitCode) {
    Program& program = StartWindowProgram();
    HWND window = WaitForShownWindow(program);
    ASSERT_THAT(window, Ne(nullptr));
    EXPECT_TRUE(program.IsRunning());
    // With no time to wait, a running program has to give an empty result and not some exit code.
    EXPECT_EQ(program.WaitForExit(milliseconds(0)), std::nullopt);

    RequestClose(window);

    EXPECT_THAT(program.WaitForExit(), Optional(Eq(static_cast<DWORD>(fixture::kClosedExitCode))));
    EXPECT_FALSE(program.IsRunning());
}

TEST_F(ProgramTest, AProgramStillRunningIsEndedWithItsOwner) {
    // Kept outside the block, because the process is asked about after its Program object is gone.
    DWORD id = 0;
    {
        // Started directly and not through the fixture, so that this block owns the object: its
        // destructor runs at the closing brace, and the check after it needs no wait for the
        // process to end.
        Program program = Program::Start(InFolder(kProgram), {}, Folder());
        id = program.Id();
        ASSERT_THAT(WaitForShownWindow(program), Ne(nullptr));
        EXPECT_TRUE(ProcessRuns(id));
    }
    EXPECT_FALSE(ProcessRuns(id));
}

TEST_F(ProgramTest, StartingAProgramThatIsNotThereThrows) {
    EXPECT_THROW(Program::Start(InFolder("нет такой программы.exe"_cp), {}, Folder()), std::runtime_error);
}

} // namespace
} // namespace e2e
