#include "sys/call_waiter.h"

#include "core/errors.h"
#include "tests/common/late_answer.h"
#include "tests/window/answer_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace kv::sys {
namespace {

// A service of the program whose call waits for its server and then makes a call of its own
// through the same waiter, as an icon read does through the file system; it tells where that
// call ran.
struct LateService {
    CallWaiter& waiter;
    test::AnswerGate gate;
    test::LateAnswer seen;

    std::thread::id here(const std::string&) { return std::this_thread::get_id(); }
    std::string held(const std::string& name) {
        gate.hold();
        return name;
    }
    std::string outer(const std::string& name) {
        gate.hold();
        try {
            const bool same = waiter.run(*this, &LateService::here, name) == std::this_thread::get_id();
            seen.give(name + (same ? " on its worker" : " on another thread"));
        } catch (const CallAbandoned&) {
            seen.give(name + " given up");
        }
        return name;
    }
};

TEST(CallWaiter, RunsACallOnTheWorkerOnlyWhileASessionWaits) {
    CallWaiter waiter;
    LateService service{waiter, {}, {}};
    const std::thread::id window = std::this_thread::get_id();
    EXPECT_EQ(waiter.run(service, &LateService::here, std::string()), window);

    std::thread::id fromTheMessages;
    const CallWaiter::Session waiting = waiter.waitWith({[&] {
                                                             fromTheMessages =
                                                                 waiter.run(service, &LateService::here, std::string());
                                                             service.gate.open();
                                                         },
                                                         [] { return false; }});
    EXPECT_EQ(waiter.run(service, &LateService::outer, std::string("icon")), "icon");
    EXPECT_EQ(service.seen.await(), "icon on its worker");
    EXPECT_EQ(fromTheMessages, window);
}

// A call given up at the end of the program whose server answers later: the call that it makes
// of its own runs on its worker, whatever the window's thread does with the waiter meanwhile.
TEST(CallWaiter, TheOwnCallOfAGivenUpCallRunsOnItsWorker) {
    const struct {
        const char* when;
        bool inTheNextSession;
    } cases[] = {{"the server answers as the session ends", false}, {"the server answers in the next session", true}};
    for (const auto& c : cases) {
        CallWaiter waiter;
        LateService service{waiter, {}, {}};
        {
            const CallWaiter::Session ending = waiter.waitWith({[] {}, [] { return true; }});
            EXPECT_THROW(waiter.run(service, &LateService::outer, std::string("icon")), CallAbandoned) << c.when;
            if (!c.inTheNextSession)
                service.gate.open();
        }
        if (c.inTheNextSession) {
            const CallWaiter::Session next = waiter.waitWith({[] {}, [] { return false; }});
            service.gate.open();
            service.seen.await(); // within the next session
        }
        EXPECT_EQ(service.seen.await(), "icon on its worker") << c.when;
    }
}

// A walk handed over whole runs on the worker, where its own calls run straight through, while the
// window's messages run; outside a session it runs where it is given.
TEST(CallWaiter, APieceRunsOnTheWorkerWithItsCallsWhileTheMessagesRun) {
    CallWaiter waiter;
    LateService service{waiter, {}, {}};
    const std::thread::id window = std::this_thread::get_id();
    std::thread::id pieceRan, callRan;
    const auto piece = [&] {
        pieceRan = std::this_thread::get_id();
        callRan = waiter.run(service, &LateService::here, std::string());
    };
    waiter.runWhole(piece);
    EXPECT_EQ(pieceRan, window);
    EXPECT_EQ(callRan, window);

    int messagesRun = 0;
    const CallWaiter::Session waiting = waiter.waitWith({[&] {
                                                             ++messagesRun;
                                                             service.gate.open();
                                                         },
                                                         [] { return false; }});
    std::string answer;
    waiter.runWhole([&] {
        piece();
        // Answered only once the window's messages have run.
        answer = waiter.run(service, &LateService::held, std::string("icons"));
    });
    EXPECT_NE(pieceRan, window);
    EXPECT_EQ(callRan, pieceRan);
    EXPECT_EQ(answer, "icons");
    EXPECT_GT(messagesRun, 0);
}

// A piece given up at the end of the program, whose call answers later, touches the window's
// memory no more: its next step raises CallAbandoned on its worker.
TEST(CallWaiter, APieceGivenUpAtTheEndLeavesTheWindowsMemoryAlone) {
    CallWaiter waiter;
    LateService service{waiter, {}, {}};
    int steps = 0;
    const test::LateAnswer ended;
    const auto piece = [&, ended] {
        steps = 1;
        try {
            waiter.run(service, &LateService::held, std::string("icons"));
        } catch (const CallAbandoned&) {
            ended.give("given up");
            throw;
        }
        steps = 2;
        ended.give("went on");
    };
    {
        const CallWaiter::Session ending = waiter.waitWith({[] {}, [] { return true; }});
        EXPECT_THROW(waiter.runWhole(piece), CallAbandoned);
        EXPECT_THROW(waiter.runWhole(piece), CallAbandoned) << "and every later piece of the session";
    }
    service.gate.open();
    EXPECT_EQ(ended.await(), "given up");
    EXPECT_EQ(steps, 1);
}

} // namespace
} // namespace kv::sys
