#include "window_class.h"

#include "sys/win32/error_text.h"

namespace kv::ui::win32 {
namespace {

// The handler lives in the window's own extra bytes, not in its user data, which stays free for
// the hooks that chain themselves into the window (the timers and the tray icon on a form).
constexpr int kHandlerSlot = 0;

LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<MessageHandler*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, kHandlerSlot, reinterpret_cast<LONG_PTR>(created));
        created->windowCreated(window);
    }
    // The slot is still zero for messages that precede WM_NCCREATE, such as WM_GETMINMAXINFO, and
    // zero again after unbinding; both cases get default handling.
    auto* handler = reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, kHandlerSlot));
    if (!handler)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Cleared before the handler is told, so nothing that arrives later can find it through
        // the window.
        SetWindowLongPtrW(window, kHandlerSlot, 0);
        handler->windowDestroyed();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (HandleSafely(*handler, message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterOnce(const OwnWindowClass& windowClass, HINSTANCE instance) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, windowClass.name.c_str(), &existing))
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = windowClass.style;
    wc.lpfnWndProc = OwnWindowProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    wc.hbrBackground = GetSysColorBrush(windowClass.backgroundColor);
    wc.lpszClassName = windowClass.name.c_str();
    if (!RegisterClassExW(&wc))
        throw sys::win32::SystemCallFailed("RegisterClassExW", GetLastError());
}

} // namespace

void UnbindOwnWindow(HWND window) {
    // WM_NCDESTROY then takes the default path too, so the handler gets no windowDestroyed() call.
    SetWindowLongPtrW(window, kHandlerSlot, 0);
}

MessageHandler* OwnHandlerOf(HWND window) {
    // The class keeps its procedure whatever hooks the window has.
    if (!window || GetClassLongPtrW(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(OwnWindowProc))
        return nullptr;
    return reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, kHandlerSlot));
}

HWND CreateOwnWindow(const OwnWindowClass& windowClass, MessageHandler& handler, DWORD exStyle, DWORD style,
                     const RECT& place, HWND parent, HMENU idOrMenu) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterOnce(windowClass, instance);
    const HWND window =
        CreateWindowExW(exStyle, windowClass.name.c_str(), L"", style, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, parent, idOrMenu, instance, &handler);
    if (!window)
        throw sys::win32::SystemCallFailed("CreateWindowExW", GetLastError());
    return window;
}

} // namespace kv::ui::win32
