#include "sys/call_waiter.h"

#include "core/errors.h"
#include "tests/common/late_answer.h"
#include "tests/window/answer_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace kv::ui {
namespace {

// A service of the program whose call waits for its server and then makes a call of its own
// through the same waiter, as an icon read does through the file system; it tells where that
// call ran.
struct LateService {
    CallWaiter& waiter;
    test::AnswerGate gate;
    test::LateAnswer seen;

    std::thread::id here(const std::string&) { return std::this_thread::get_id(); }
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

} // namespace
} // namespace kv::ui
