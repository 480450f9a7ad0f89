#pragma once
// The host of the real programs: message boxes, file dialogs, modal forms and the message loop
// of Windows, and the peers that give the controls their windows.

#include "ui/host.h"
#include "ui/win32/peers/context.h"

namespace kv::ui::win32 {

class Win32Host : public ui::Host {
public:
    // Made on the window thread before any window.
    Win32Host();

    void showMessage(const std::string& caption, const std::string& text) override;
    void showError(const std::string& caption, const std::string& text) override;
    bool executeDialog(ui::FileDialog& dialog) override;
    ui::ModalResult showModal(ui::Form& form) override;
    void processMessages() override;
    void realize(ui::Form& form) override;
    sys::WindowHandle windowOf(const ui::Form& form) const override;
    bool inFront(const ui::Form& form) const override;
    void run() override;
    void terminate() override;
    void applicationIconChanged() override;

    // The density of the system's screen, at which a window without an owner opens.
    int dpi() const override { return context_.dpi(); }

private:
    // The density at which a window of ours, or another one, is shown.
    int dpiOf(HWND window) const;

    PeerContext context_;
    bool quitRequested_ = false;
};

} // namespace kv::ui::win32
