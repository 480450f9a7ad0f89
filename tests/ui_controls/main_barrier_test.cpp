// The barrier of the programs' main routines: an error that escapes their start-up or message
// loop is shown by the default error report and ends the program with a non-zero exit code.
#include "core/cp1251.h"
#include "ui/application.h"
#include "ui/headless_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::ui {
namespace {

using namespace kv::literals;

TEST(MainBarrier, ReportsAnErrorThatEscapesTheStartUpAndEndsWithANonZeroCode) {
    const std::string title("Квилон"_cp);
    const struct {
        const char* name;
        std::function<void()> fail; // empty: the start-up goes through
        std::vector<HeadlessHost::Box> boxes;
        int exitCode;
    } cases[] = {
        {"no error", {}, {}, 0},
        {"a window that cannot be made",
         [] { throw std::runtime_error("CreateWindowExW: Invalid window handle"); },
         {{title, "CreateWindowExW: Invalid window handle.", true}},
         kExitAfterError},
        {"a text with its own full stop",
         [] { throw std::runtime_error("Cannot create the image list."); },
         {{title, "Cannot create the image list.", true}},
         kExitAfterError},
        {"not a standard error", [] { throw 42; }, {{title, "Unknown error.", true}}, kExitAfterError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessHost host;
        Application application(host, "kvilon");
        bool ranOn = false;
        const int exitCode = application.runMain([&] {
            application.setTitle(title);
            if (c.fail)
                c.fail();
            ranOn = true;
        });
        EXPECT_EQ(exitCode, c.exitCode);
        EXPECT_EQ(host.boxes, c.boxes);
        EXPECT_EQ(ranOn, !c.fail) << "the start-up ends where the error arose";
    }
}

} // namespace
} // namespace kv::ui
