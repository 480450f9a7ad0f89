/*
 * Brings the sample form up for the tests and waits for conditions while messages are processed.
 * The constructor realizes the form before filling, showing and painting it, then waits until its
 * window is visible and in the foreground.
 */
#include "sample_window.h"

#include <gtest/gtest.h>

namespace kv::test {

std::string TestTitle() {
    return "kv-peer-test-" + std::to_string(GetCurrentProcessId());
}

bool PumpUntil(ui::Host& host, const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // Messages come first, then the condition, then the deadline, so even a deadline of zero
        // gives one full try.
        host.processMessages();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // Sleeps until a message comes, or at most a moment, then looks again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

SampleWindow::SampleWindow() {
    application.setMainForm(form);
    host.realize(form);
    form.fillTree();
    form.show();
    form.paintNow();
    const HWND shown = window(form);
    EXPECT_TRUE(PumpUntil(host, [&] { return IsWindowVisible(shown) && GetForegroundWindow() == shown; }))
        << "the sample form did not come up";
}

SampleWindow::~SampleWindow() {
    form.hide();
}

} // namespace kv::test
