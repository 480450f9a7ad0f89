// A refresh over a share that takes its time: the window's messages run while it waits, and what
// the refresh shows, asks and builds is the same as over a share that answers at once.

#include "answer_gate.h"
#include "core/cp1251.h"
#include "test_window.h"
#include "tests/common/late_answer.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::test {
namespace {

// A group, an item that exists with its own icon, one whose program is missing, and one whose
// path test fails with a message box.
const std::vector<Item> kMenu = {
    {"Tools", ""},
    {"Editor", "C:\\apps\\editor.exe", 0},
    {"Gone", "C:\\gone.exe"},
    {"Broken", "C:\\broken\\x.exe"},
};

struct Outcome {
    std::vector<std::string> status;
    std::vector<std::string> boxes;
    std::string shape;
    std::vector<int> gauge;
    std::string editorPicture;
    bool operator==(const Outcome&) const = default;
};

// One refresh of the menu after the window was created; `slowDown` makes the share slow first.
template <class SlowDown> Outcome RefreshWith(SlowDown&& slowDown, int* messageRuns = nullptr) {
    OpenWindow w(kMenu);
    w.disk.files["C:\\apps\\editor.exe"] = ProgramFile("editor");
    w.disk.files[kIconFolder + "Editor.ico"] = IcoFile("own");
    w.disk.failingTests.insert("C:\\broken\\x.exe");
    w.forget();
    slowDown(w);
    PartsOf(w.window).refresh.Load2();
    if (messageRuns)
        *messageRuns = w.host.processMessagesCalls;
    return {w.status.events, w.host.texts(), Shape(w.window.tv1.tree()), w.gauge.values, w.window.pictureOf("Editor")};
}

// Every answer comes only once the window's messages have run again since it was asked, or after
// two seconds for a window that never lets them run: a share slower than the window, however
// loaded the machine is.
class SlowerThanTheWindow {
public:
    void messagesRan() {
        const std::lock_guard lock(mutex_);
        ++runs_;
        ran_.notify_all();
    }
    void answerLate() {
        std::unique_lock lock(mutex_);
        const int before = runs_;
        ran_.wait_for(lock, std::chrono::seconds(2), [&] { return runs_ > before; });
    }

private:
    std::mutex mutex_;
    std::condition_variable ran_;
    int runs_ = 0;
};

TEST(SlowShare, EveryAnswerLateGivesTheSameRefreshWhileTheMessagesRun) {
    const Outcome atOnce = RefreshWith([](OpenWindow&) {});
    int messageRuns = 0;
    SlowerThanTheWindow share;
    const Outcome late = RefreshWith(
        [&share](OpenWindow& w) {
            w.host.whileProcessingMessages = [&share] { share.messagesRan(); };
            w.disk.beforeAnswer = [&share](const std::string&) { share.answerLate(); };
        },
        &messageRuns);
    EXPECT_EQ(late, atOnce);
    EXPECT_EQ(atOnce.shape, "Tools[Editor]");
    EXPECT_EQ(atOnce.editorPicture, "own");
    EXPECT_EQ(atOnce.boxes.size(), 1u);
    // At least one run of the messages for every late answer.
    EXPECT_GE(messageRuns, 10);
}

TEST(SlowShare, AMenuFileThatHoldsItsAnswerLetsTheWindowWorkAndRunsARefreshAskedForMeanwhileOnceAfterIt) {
    OpenWindow w(kMenu);
    const std::string before = Shape(w.window.tv1.tree());
    w.writeMenu({{"Fresh", ""}});
    w.forget();
    const AnswerGate gate;
    w.disk.beforeAnswer = gate.holding(kMenuFile);
    int runs = 0;
    std::string shapeWhileWaiting;
    int menuCallsWhileWaiting = 0;
    w.host.whileProcessingMessages = [&] {
        if (++runs == 2) {
            shapeWhileWaiting = Shape(w.window.tv1.tree());
            // Two presses inside the first refresh: neither asks the share anything before it ends.
            w.window.btnLoad.click();
            w.window.btnLoad.click();
            menuCallsWhileWaiting = w.disk.callsOn("file", kMenuFile) + w.disk.callsOn("read", kMenuFile);
            gate.open();
        }
    };
    PartsOf(w.window).refresh.Load2();
    EXPECT_GE(runs, 2);
    EXPECT_EQ(shapeWhileWaiting, before);
    EXPECT_EQ(menuCallsWhileWaiting, 1);
    EXPECT_EQ(Shape(w.window.tv1.tree()), "Fresh");
    EXPECT_EQ(w.disk.callsOn("file", kMenuFile), 2);
    EXPECT_EQ(w.disk.callsOn("read", kMenuFile), 2);
    EXPECT_TRUE(w.host.boxes.empty());
}

TEST(SlowShare, AServerThatNeverAnswersDoesNotKeepTheEndingProgram) {
    OpenWindow w(kMenu);
    const std::string before = Shape(w.window.tv1.tree());
    w.forget();
    const AnswerGate never;
    w.disk.beforeAnswer = never.holding(kMenuFile);
    // Once the test of the menu file is under way, however slow the worker was to begin it.
    w.host.whileProcessingMessages = [&] {
        if (never.held() == 1)
            w.app.terminate();
    };
    PartsOf(w.window).refresh.Load2();
    EXPECT_TRUE(w.app.terminated());
    EXPECT_EQ(never.held(), 1);
    EXPECT_EQ(Shape(w.window.tv1.tree()), before);
    EXPECT_TRUE(w.status.events.empty());
    EXPECT_TRUE(w.host.boxes.empty());
}

// The share answers the menu's read only after the ending program gave the read up and the
// refresh that asked for it is gone: the read goes on with a path of its own.
TEST(SlowShare, AReadGivenUpAtTheEndGoesOnWithItsOwnPathWhenTheShareAnswersLate) {
    OpenWindow w(kMenu);
    w.forget();
    const AnswerGate gate;
    const LateAnswer seen;
    int asked = 0;
    w.disk.beforeAnswer = [&asked, gate, seen](const std::string& path) {
        // The file test first, then the read.
        if (path != kMenuFile || ++asked != 2)
            return;
        gate.hold();
        seen.give(path);
        // Ends the read here, so that it touches the disk no more once the test has seen it and
        // may end.
        throw std::runtime_error("late");
    };
    // The program ends once the read is under way: a worker slow to reach the share would
    // otherwise be given up before it began, with nothing late to see.
    w.host.whileProcessingMessages = [&] {
        if (gate.held() == 1)
            w.app.terminate();
    };
    PartsOf(w.window).refresh.Load2();
    ASSERT_EQ(gate.held(), 1);
    gate.open();
    EXPECT_EQ(seen.await(), kMenuFile);
}

} // namespace
} // namespace kv::test
