/*
 * Keeps exceptions from leaving a window procedure through system code: they are reported to the
 * application, and the message then counts as not handled.
 */
#include "peer_message_handler.h"

#include "ui/application.h"

#include <exception>

namespace kv::win32 {

bool HandleSafely(MessageHandler& handler, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    try {
        return handler.onMessage(message, wParam, lParam, result);
    } catch (...) {
        handler.application().reportException(std::current_exception());
        return false;
    }
}

} // namespace kv::win32
