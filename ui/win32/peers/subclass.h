#pragma once
// A handler hooked into a window that it did not register: the common controls, and the form
// window whose messages a timer or the tray icon also need. Several may hook one window; the
// newest hears a message first, and what none of them handles goes to the window's own procedure.
//
// The hooks chain the window procedure themselves and find the newest hook in the window's user
// data, so a message costs no lookup in the window system: under Wine, each property lookup is
// a request to the server, and comctl32's subclassing makes three per message. A window whose
// user data someone else uses keeps it; its hooks are found through a window property instead.

#include "message_handler.h"

namespace kv::ui::win32 {

class Subclass {
public:
    Subclass(HWND window, MessageHandler& handler);
    ~Subclass();
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;

    HWND window() const { return window_; }

private:
    // Where a window keeps its newest hook; the window procedure that is put in tells which.
    enum class Anchor { UserData, Property };

    template <Anchor anchor> static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static WNDPROC ProcedureFor(Anchor anchor);
    static Subclass* NewestOn(HWND window, Anchor anchor);
    static void SetNewestOn(HWND window, Anchor anchor, Subclass* hook);
    static LRESULT Dispatch(Subclass& newest, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void detach();

    HWND window_;
    MessageHandler& handler_;
    Anchor anchor_ = Anchor::UserData;
    // The window's procedure from before the first of its hooks, which every hook knows.
    WNDPROC original_ = nullptr;
    // The hooks around this one in the window's chain: the one put in before it and after it.
    Subclass* older_ = nullptr;
    Subclass* newer_ = nullptr;
};

} // namespace kv::ui::win32
