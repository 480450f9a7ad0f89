// The system's open and save dialogs as the file dialog control asks for them: title, folder
// and proposed name in, the chosen full path out; no question before replacing a file.
#include "sample_window.h"
#include "watchdog.h"
#include "win32_probe.h"

#include "sys/win32/text.h"
#include "ui/file_dialog.h"

#include <gtest/gtest.h>

#include <dlgs.h>

namespace kv::test {
namespace {

using namespace std::chrono_literals;

// Runs the system's file dialogs for real and plays the user from a timer. Since execute() blocks,
// a test first calls whenOpen() with what to do, then execute(); the timer on the sample form
// finds the dialog by its title and acts on it. That makes TestTitle() as the dialog's title a
// precondition of each test. The watchdog cancels a dialog still open after 30 seconds, so a
// failure ends the test instead of hanging it.
class FileDialogs : public testing::Test {
protected:
    // On each tick while the dialog is open: `act` gets it, once.
    void whenOpen(std::function<void(HWND)> act) {
        w.form.tmrTime.setInterval(20);
        w.form.tmrTime.onTimer = [this, act = std::move(act)] {
            if (const HWND dialog = FindMessageBox(TestTitle())) {
                // The timer is stopped before `act` runs, so a tick that arrives while `act` is at
                // work cannot call it a second time.
                w.form.tmrTime.setActive(false);
                act(dialog);
            }
        };
        w.form.tmrTime.setActive(true);
    }
    static void choose(HWND dialog, const char* file) {
        SetDlgItemTextW(dialog, cmb13, sys::win32::Wide(file).c_str());
        // The press of OK is posted, so the timer handler that called this returns before the
        // dialog starts to close.
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    }

    SampleWindow w;
    Watchdog watchdog{30s, [] {
                          if (const HWND dialog = FindMessageBox(TestTitle()))
                              PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                      }};
};

TEST_F(FileDialogs, GiveTheChosenFullPathAndShowWhatTheyWereGiven) {
    const struct {
        const char* name;
        ui::FileDialog::Kind kind;
        bool hideReadOnly;
        const char* chosen;
    } cases[] = {
        {"open a file that is not there", ui::FileDialog::Kind::Open, true, "C:\\windows\\kv-no-such.ini"},
        {"open with the read-only box", ui::FileDialog::Kind::Open, false, "C:\\windows\\win.ini"},
        {"save over a file without asking", ui::FileDialog::Kind::Save, true, "C:\\windows\\win.ini"},
    };
    for (const auto& c : cases) {
        ui::FileDialog dialog(w.application, c.kind);
        dialog.title = TestTitle();
        dialog.initialDir = "C:\\windows";
        dialog.fileName = "menu.ini";
        dialog.hideReadOnly = c.hideReadOnly;
        std::string proposed;
        bool readOnlyShown = false;
        whenOpen([&](HWND box) {
            // The proposed name has to be read before choose() writes over it in the same box.
            proposed = WindowText(GetDlgItem(box, cmb13));
            readOnlyShown = IsWindowVisible(GetDlgItem(box, chx1));
            choose(box, c.chosen);
        });
        EXPECT_TRUE(dialog.execute()) << c.name;
        // The same field carries the proposal in and the result out: "menu.ini" goes in and the
        // full path comes back, even for a file that does not exist.
        EXPECT_EQ(dialog.fileName, c.chosen) << c.name;
        EXPECT_EQ(proposed, "menu.ini") << c.name;
        // The read-only box is compared for open dialogs alone; what a save dialog shows there is
        // not checked.
        if (c.kind == ui::FileDialog::Kind::Open) {
            EXPECT_EQ(readOnlyShown, !c.hideReadOnly) << c.name;
        }
    }
    EXPECT_FALSE(watchdog.fired());
}

// Programs started from the menu inherit the current folder: a dialog must not move it to the
// folder the user chose a file in.
TEST_F(FileDialogs, LeaveTheCurrentFolderWhereTheProgramStarted) {
    std::wstring started(MAX_PATH, L'\0');
    // The call returns the length without the terminator, and resizing to it cuts off the unused
    // rest of the buffer.
    started.resize(GetTempPathW(MAX_PATH, started.data()));
    ASSERT_TRUE(SetCurrentDirectoryW(started.c_str()));
    const auto currentFolder = [] {
        std::wstring folder(MAX_PATH, L'\0');
        folder.resize(GetCurrentDirectoryW(MAX_PATH, folder.data()));
        return folder;
    };
    // The folder is read back instead of being compared with `started`, because GetTempPathW ends
    // its path with a backslash and GetCurrentDirectoryW normally does not.
    const std::wstring before = currentFolder();
    for (const ui::FileDialog::Kind kind : {ui::FileDialog::Kind::Open, ui::FileDialog::Kind::Save}) {
        ui::FileDialog dialog(w.application, kind);
        dialog.title = TestTitle();
        dialog.initialDir = "C:\\windows";
        whenOpen([](HWND box) { choose(box, "C:\\windows\\win.ini"); });
        EXPECT_TRUE(dialog.execute());
        EXPECT_EQ(currentFolder(), before) << (kind == ui::FileDialog::Kind::Open ? "open" : "save");
    }
    EXPECT_FALSE(watchdog.fired());
}

TEST_F(FileDialogs, ACancelledDialogLeavesTheFileNameAlone) {
    ui::FileDialog dialog(w.application, ui::FileDialog::Kind::Save);
    dialog.title = TestTitle();
    dialog.fileName = "C:\\windows\\menu.ini";
    whenOpen([](HWND box) { PostMessageW(box, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(dialog.execute());
    // The name was set before the dialog opened, so a cancel has to leave it exactly as given,
    // path included.
    EXPECT_EQ(dialog.fileName, "C:\\windows\\menu.ini");
    EXPECT_FALSE(watchdog.fired());
}

} // namespace
} // namespace kv::test
