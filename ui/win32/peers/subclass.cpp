#include "subclass.h"

#include "sys/win32/error_text.h"

namespace kv::ui::win32 {
namespace {

const wchar_t kNewestHookProperty[] = L"kv.NewestHook";

} // namespace

template <Subclass::Anchor anchor>
LRESULT CALLBACK Subclass::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // No hook is left only when someone hooked the window after us and still calls us.
    Subclass* newest = NewestOn(window, anchor);
    return newest ? Dispatch(*newest, window, message, wParam, lParam)
                  : DefWindowProcW(window, message, wParam, lParam);
}

WNDPROC Subclass::ProcedureFor(Anchor anchor) {
    return anchor == Anchor::UserData ? Procedure<Anchor::UserData> : Procedure<Anchor::Property>;
}

Subclass* Subclass::NewestOn(HWND window, Anchor anchor) {
    if (anchor == Anchor::UserData)
        return reinterpret_cast<Subclass*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return static_cast<Subclass*>(GetPropW(window, kNewestHookProperty));
}

void Subclass::SetNewestOn(HWND window, Anchor anchor, Subclass* hook) {
    if (anchor == Anchor::UserData)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hook));
    else if (hook)
        SetPropW(window, kNewestHookProperty, hook);
    else
        RemovePropW(window, kNewestHookProperty);
}

Subclass::Subclass(HWND window, MessageHandler& handler) : window_(window), handler_(handler) {
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    for (const Anchor anchor : {Anchor::UserData, Anchor::Property}) {
        if (current != ProcedureFor(anchor))
            continue;
        // Hooked already: this one joins the chain at its head.
        anchor_ = anchor;
        older_ = NewestOn(window, anchor);
        original_ = older_->original_;
        older_->newer_ = this;
        SetNewestOn(window, anchor, this);
        return;
    }
    anchor_ = GetWindowLongPtrW(window, GWLP_USERDATA) ? Anchor::Property : Anchor::UserData;
    original_ = current;
    SetNewestOn(window, anchor_, this);
    if (!SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProcedureFor(anchor_)))) {
        const DWORD error = GetLastError();
        SetNewestOn(window, anchor_, nullptr);
        throw sys::win32::SystemCallFailed("SetWindowLongPtrW", error);
    }
}

Subclass::~Subclass() {
    detach();
}

void Subclass::detach() {
    if (!window_)
        return;
    if (newer_)
        newer_->older_ = older_;
    else
        SetNewestOn(window_, anchor_, older_);
    if (older_)
        older_->newer_ = newer_;
    // The last hook puts the window's own procedure back, unless someone hooked it after us:
    // taking ours out from under them would cut their chain.
    const bool last = !older_ && !newer_;
    if (last && reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC)) == ProcedureFor(anchor_))
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    older_ = newer_ = nullptr;
    window_ = nullptr;
}

LRESULT Subclass::Dispatch(Subclass& newest, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        // Every hook lets go of the window before the window's own procedure ends it.
        const WNDPROC original = newest.original_;
        const Anchor anchor = newest.anchor_;
        while (Subclass* hook = NewestOn(window, anchor)) {
            hook->detach();
            hook->handler_.windowDestroyed();
        }
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    for (Subclass* hook = &newest;;) {
        LRESULT result = 0;
        if (HandleSafely(hook->handler_, message, wParam, lParam, result))
            return result;
        // A hook that let go while it handled the message has no older one: the rest goes
        // straight to the window's own procedure.
        if (!hook->older_)
            return CallWindowProcW(hook->original_, window, message, wParam, lParam);
        hook = hook->older_;
    }
}

} // namespace kv::ui::win32
