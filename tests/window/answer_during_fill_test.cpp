// A refresh of a long menu keeps the window answering: its messages run at least once a slice of
// work, counted by a clock of the test's own that each answer of the share and each status text
// move on, while what the refresh shows, asks and builds stays as it was. A command given meanwhile
// waits for the whole tree; a program that ends meanwhile gives the refresh up.
//
// The share answers at once, but as one whose answers take their time: on the worker, an answer
// that would take the work beyond a slice since the messages last ran waits until they have run,
// as the window's thread lets them run while it waits for a piece of work handed to the worker.

#include "core/cp1251.h"
#include "key_sequence.h"
#include "test_window.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kv::test {
namespace {

using std::chrono::milliseconds;

// The work that the clock counts: an answer of the share, on the worker, and a status text shown.
constexpr milliseconds kAnswer{5};
constexpr milliseconds kStatusText{1};

// Groups of items: one item with a program that is there and an icon of its own, one whose
// program is missing, one whose path test fails with a message box, and a subgroup.
std::vector<Item> LongMenu() {
    std::vector<Item> menu;
    for (int group = 0; group < 40; ++group) {
        const int parent = static_cast<int>(menu.size());
        const std::string name = "Group " + std::to_string(group);
        menu.push_back({name, ""});
        menu.push_back({name + " editor", "C:\\apps\\editor.exe", parent});
        menu.push_back({name + " gone", "C:\\gone.exe", parent});
        menu.push_back({name + " broken", "C:\\broken\\x.exe", parent});
        menu.push_back({name + " tools", "", parent});
        menu.push_back({name + " viewer", "C:\\apps\\editor.exe", parent + 4});
    }
    return menu;
}

struct Outcome {
    std::vector<std::string> status;
    std::vector<std::string> boxes;
    std::string shape;
    std::vector<int> gauge;
    bool operator==(const Outcome&) const = default;
};

// A window over the long menu whose refresh the test runs; the work clock counts from the start
// of the refresh.
struct LongRefresh : OpenWindow {
    LongRefresh() : OpenWindow(LongMenu()) {
        disk.files["C:\\apps\\editor.exe"] = ProgramFile("editor");
        for (int group = 0; group < 40; group += 3)
            disk.files[kIconFolder + "Group " + std::to_string(group) + " editor.ico"] = IcoFile("own");
        disk.failingTests.insert("C:\\broken\\x.exe");
        disk.beforeAnswer = [this](const std::string&) { answer(); };
        // The worker answers nothing while the test looks at a run of the messages.
        host.whileProcessingMessages = [this] {
            {
                const std::lock_guard lock(turn);
                if (onMessages)
                    onMessages();
                answersWhenMessagesRan = answers;
            }
            messagesRan.notify_all();
        };
    }

    void answer() {
        if (std::this_thread::get_id() == windowThread) {
            ++answers;
            return;
        }
        std::unique_lock lock(turn);
        messagesRan.wait(lock, [this] { return (answers - answersWhenMessagesRan + 1) * kAnswer < kWorkSlice; });
        ++answers;
    }

    // The time of the work done so far, read on the window's thread.
    std::chrono::steady_clock::time_point workTime() const {
        return std::chrono::steady_clock::time_point{} + kAnswer * answers.load() +
               kStatusText * static_cast<int>(status.events.size());
    }
    void countWork() {
        files.waiter().measureWorkWith([this] { return workTime(); });
    }

    Outcome refresh() {
        forget();
        {
            const std::lock_guard lock(turn);
            answers = 0;
            answersWhenMessagesRan = 0;
        }
        PartsOf(window).refresh.Load2();
        return {status.events, host.texts(), Shape(window.tv1.tree()), gauge.values};
    }

    static constexpr auto kWorkSlice = sys::CallWaiter::kWorkSlice;
    // What each test does when the messages run.
    std::function<void()> onMessages;
    std::atomic<int> answers{0};
    const std::thread::id windowThread = std::this_thread::get_id();
    std::mutex turn;
    std::condition_variable messagesRan;
    int answersWhenMessagesRan = 0;
};

TEST(AnswerDuringFill, TheMessagesRunOnceASliceOfWorkAndTheRefreshStaysTheSame) {
    LongRefresh plain;
    const Outcome asBefore = plain.refresh();

    LongRefresh w;
    w.countWork();
    std::vector<std::chrono::steady_clock::time_point> runs;
    std::vector<std::size_t> nodesAtRuns;
    w.onMessages = [&] {
        runs.push_back(w.workTime());
        nodesAtRuns.push_back(w.window.tv1.tree().count());
    };
    const Outcome paced = w.refresh();
    runs.push_back(w.workTime());

    EXPECT_EQ(paced, asBefore);
    EXPECT_EQ(asBefore.shape.find("gone"), std::string::npos);
    EXPECT_NE(asBefore.shape.find("Group 39[Group 39 editor,Group 39 tools[Group 39 viewer]]"), std::string::npos);
    EXPECT_EQ(asBefore.boxes.size(), 40u);
    // From the start of the refresh to its end, never more than a slice and the step under way
    // between two runs of the messages; they ran while the tree was read, not only once it was.
    ASSERT_GE(runs.size(), 10u);
    std::chrono::steady_clock::time_point last{};
    for (const auto at : runs) {
        EXPECT_LE(at - last, sys::CallWaiter::kWorkSlice + 2 * kAnswer);
        last = at;
    }
    EXPECT_TRUE(std::any_of(nodesAtRuns.begin(), nodesAtRuns.end(),
                            [](std::size_t nodes) { return nodes > 0 && nodes < LongMenu().size(); }));
}

TEST(AnswerDuringFill, ACommandGivenWhileTheTreeIsReadRunsOnTheWholeTree) {
    LongRefresh w;
    w.countWork();
    std::size_t nodesWhenGiven = 0;
    int readsWhenGiven = 0;
    w.onMessages = [&] {
        const std::size_t nodes = w.window.tv1.tree().count();
        if (nodesWhenGiven != 0 || nodes == 0)
            return;
        nodesWhenGiven = nodes;
        Press(w.window.tv1, "39 v");
        w.window.btnLoad.click();
        readsWhenGiven = w.disk.callsOn("read", kMenuFile);
    };
    w.refresh();
    ASSERT_GT(nodesWhenGiven, 0u);
    EXPECT_LT(nodesWhenGiven, LongMenu().size());
    EXPECT_EQ(readsWhenGiven, 1);
    // The search ran over the whole tree, and the refresh asked for meanwhile read the menu again
    // after it, the search standing over the new menu.
    EXPECT_EQ(w.disk.callsOn("read", kMenuFile), 2);
    EXPECT_EQ(PartsOf(w.window).filter.text(), "39 v");
    EXPECT_EQ(Shape(w.window.tv1.tree()), "Group 39[Group 39 tools[Group 39 viewer]]");
    ASSERT_NE(w.window.tv1.selected(), nullptr);
    EXPECT_EQ(w.window.tv1.selected()->caption(), "Group 39 viewer");
    EXPECT_EQ(w.status.events.back(), "Поиск: 39 v"_cp);
}

TEST(AnswerDuringFill, AProgramThatEndsWhileTheTreeIsReadGivesTheRefreshUp) {
    LongRefresh w;
    w.countWork();
    int answersWhenEnded = -1;
    w.onMessages = [&] {
        if (answersWhenEnded < 0 && w.window.tv1.tree().count() > 0) {
            answersWhenEnded = w.answers;
            w.app.terminate();
        }
    };
    w.refresh();
    ASSERT_GE(answersWhenEnded, 0);
    // Not one more question of the share, no message box, no icons.
    EXPECT_EQ(w.answers, answersWhenEnded);
    EXPECT_TRUE(w.host.boxes.empty());
    EXPECT_TRUE(w.gauge.values.empty());
}

// A program that ends before its refresh begins (the launcher whose settings file cannot be made)
// still shows what that refresh reads, however much work the refresh takes.
TEST(AnswerDuringFill, ARefreshBegunByAProgramThatEndsRunsToItsEnd) {
    LongRefresh plain;
    const Outcome whole = plain.refresh();

    LongRefresh w;
    w.countWork();
    w.app.terminate();
    EXPECT_EQ(w.refresh(), whole);
}

} // namespace
} // namespace kv::test
