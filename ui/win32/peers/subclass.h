#pragma once
// A handler hooked into a window that it did not register: the common controls, and the form
// window whose messages a timer or the tray icon also need. Several may hook one window.

#include "message_handler.h"

namespace kv::win32 {

class Subclass {
public:
    Subclass(HWND window, MessageHandler& handler);
    ~Subclass();
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;

    HWND window() const { return window_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    void detach();

    HWND window_;
    MessageHandler& handler_;
};

} // namespace kv::win32
