#pragma once
// The sample form made real by the Win32 host, shown, painted and ready to be looked at; and
// the waiting that the tests do while the program's own message loop runs.

#include "sample_form.h"
#include "ui/application.h"
#include "ui/win32/host/win32_host.h"
#include "ui/win32/peers/window.h"

#include <chrono>
#include <functional>
#include <string>

namespace kv::test {

// The title of the application in the tests, which captions its message boxes: one of this
// process's own, so that no other program's box is taken for it.
std::string TestTitle();

// Runs the message loop until the condition holds or the deadline passes; true when it held.
bool PumpUntil(ui::Host& host, const std::function<bool()>& condition,
               std::chrono::milliseconds deadline = std::chrono::seconds(20));

struct SampleWindow {
    SampleWindow();
    ~SampleWindow();

    HWND window(const ui::Control& control) const { return ui::win32::WindowOf(control); }

    ui::win32::Win32Host host;
    ui::Application application{host, TestTitle()};
    SampleForm form{application};
};

} // namespace kv::test
