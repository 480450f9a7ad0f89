#include "sys/in_use_retry.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::sys {
namespace {

TEST(RetryWhileInUse, WaitsTheScheduleOnlyWhileTheFileIsInUse) {
    constexpr Attempt Done = Attempt::Done, InUse = Attempt::InUse, Failed = Attempt::Failed;
    const struct {
        const char* what;
        std::vector<Attempt> results; // of the attempts in turn
        Attempt final;
        std::vector<int> waits;
    } cases[] = {
        {"done at once", {Done}, Done, {}},
        {"failed at once", {Failed}, Failed, {}},
        {"free after a moment", {InUse, InUse, Done}, Done, {0, 1}},
        {"another fault after a moment", {InUse, Failed}, Failed, {0}},
        {"free at the last try", {InUse, InUse, InUse, InUse, InUse, Done}, Done, {0, 1, 10, 20, 40}},
        {"held all along", {InUse, InUse, InUse, InUse, InUse, InUse, Done}, InUse, {0, 1, 10, 20, 40}},
    };
    for (const auto& c : cases) {
        std::size_t attempts = 0;
        std::vector<int> waits;
        // The schedule has five waits, so a file held all along gets six tries and the seventh
        // scripted result stays unread. A try beyond the end of a script makes at() throw, which
        // fails the test.
        const Attempt result = RetryWhileInUse([&] { return c.results.at(attempts++); },
                                               [&](int milliseconds) { waits.push_back(milliseconds); });
        EXPECT_EQ(result, c.final) << c.what;
        EXPECT_EQ(waits, c.waits) << c.what;
        EXPECT_EQ(attempts, waits.size() + 1) << c.what;
    }
}

} // namespace
} // namespace kv::sys
