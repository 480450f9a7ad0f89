#pragma once
// The host of headless runs: every box, dialog and modal form is recorded and answered by the
// script a test gives, and a script may act while a box is open, as the real message loop lets
// timers do.

#include "file_dialog.h"
#include "form.h"
#include "host.h"

#include <functional>
#include <string>
#include <vector>

namespace kv::ui {

class HeadlessHost : public Host {
public:
    struct Box {
        std::string caption;
        std::string text;
        bool error = false;
        bool operator==(const Box&) const = default;
    };

    void showMessage(const std::string& caption, const std::string& text) override;
    void showError(const std::string& caption, const std::string& text) override;
    bool executeDialog(FileDialog& dialog) override;
    ModalResult showModal(Form& form) override;
    void processMessages() override;
    void realize(Form&) override {}
    sys::WindowHandle windowOf(const Form& form) const override {
        return windowOfForm ? windowOfForm(form) : sys::WindowHandle{};
    }
    // A shown form is in front: headless runs have no other windows.
    bool inFront(const Form& form) const override { return form.visible(); }
    void run() override {}
    void terminate() override { terminated = true; }
    int dpi() const override { return screenDpi; }

    // The texts of every box shown, in order.
    std::vector<std::string> texts() const;

    std::vector<Box> boxes;
    bool terminated = false;
    int processMessagesCalls = 0;
    int screenDpi = 96;

    // Runs while a box is open.
    std::function<void(const Box&)> whileBoxOpen;
    // Answers a file dialog (set its fileName and return true to confirm); none cancels.
    std::function<bool(FileDialog&)> answerDialog;
    // Acts inside a modal form (type into its edits, click its buttons, close it); none closes it.
    std::function<void(Form&)> insideModal;
    std::function<void()> whileProcessingMessages;
    // Stands in for the real windows that headless forms lack; none gives every form none.
    std::function<sys::WindowHandle(const Form&)> windowOfForm;
};

} // namespace kv::ui
