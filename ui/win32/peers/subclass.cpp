#include "subclass.h"

#include <commctrl.h>

#include <system_error>

namespace kv::win32 {

Subclass::Subclass(HWND window, MessageHandler& handler) : window_(window), handler_(handler) {
    if (!SetWindowSubclass(window_, Procedure, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this)))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "SetWindowSubclass");
}

Subclass::~Subclass() {
    detach();
}

void Subclass::detach() {
    if (window_)
        RemoveWindowSubclass(window_, Procedure, reinterpret_cast<UINT_PTR>(this));
    window_ = nullptr;
}

LRESULT CALLBACK Subclass::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self) {
    auto& subclass = *reinterpret_cast<Subclass*>(self);
    if (message == WM_NCDESTROY) {
        subclass.detach();
        subclass.handler_.windowDestroyed();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (HandleSafely(subclass.handler_, message, wParam, lParam, result))
        return result;
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace kv::win32
