#include "message_handler.h"

#include "ui/application.h"

#include <exception>

namespace kv::ui::win32 {

bool HandleSafely(MessageHandler& handler, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    try {
        return handler.onMessage(message, wParam, lParam, result);
    } catch (...) {
        handler.application().reportException(std::current_exception());
        // The handling ended where the error arose: the window's default handling, which for
        // a close would destroy the window, is skipped as well.
        result = 0;
        return true;
    }
}

} // namespace kv::ui::win32
