#pragma once
// Hears the messages of a window before its peer and its own procedure do, hands each one to a
// function, and passes them all on.

#include "ui/application.h"
#include "ui/win32/peers/subclass.h"

#include <windows.h>

#include <functional>
#include <utility>

namespace kv::test {

class MessageSpy : public ui::win32::MessageHandler {
public:
    using Heard = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

    MessageSpy(HWND window, const ui::Application& application, Heard heard)
        : application_(application), heard_(std::move(heard)), hook_(window, *this) {}

    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) override {
        heard_(message, wParam, lParam);
        return false;
    }
    const ui::Application& application() const override { return application_; }

private:
    const ui::Application& application_;
    Heard heard_;
    ui::win32::Subclass hook_;
};

} // namespace kv::test
