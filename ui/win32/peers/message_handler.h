#pragma once
// How a peer sees the messages of a window, and the one place where an error raised while
// handling one is stopped before it can cross into the window system.

#include <windows.h>

namespace kv::ui {
class Application;
}

namespace kv::ui::win32 {

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // True when the message was handled and `result` is its answer; false passes it on.
    virtual bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
    // The window exists (sent at WM_NCCREATE, before any other message reaches the handler) or
    // is about to go, after which its handle is no longer to be used.
    virtual void windowCreated(HWND) {}
    virtual void windowDestroyed() {}
    // Where an error that escaped the handling is reported.
    virtual const ui::Application& application() const = 0;
};

// Runs the handler; an error it raises goes to the application's error report, and the message
// counts as handled, with the answer 0.
bool HandleSafely(MessageHandler& handler, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace kv::ui::win32
