#pragma once
// The window of a form: a top-level window of the form's own class ("TForm1" for both main
// windows, which is how other programs find them), centred on the desktop, with the client size
// of the design scaled to the screen.

#include "ui/form.h"
#include "window.h"

namespace kv::win32 {

class FormPeer : public WindowPeer {
public:
    FormPeer(ui::Form& form, PeerContext& context);

    void changed(ui::Property property) override;
    // A form draws no text of its own; its font reaches its children through theirs.
    void applyFont() override {}

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    DWORD style() const;
    DWORD exStyle() const;
    SIZE outerSize() const;
    void followVisibility(UINT changes) const;
    void onSize(WPARAM kind);
    void focusActiveControl() const;
    LRESULT defaultButtonId() const;
    void applyWindowState() const;
    void showIcon() const;

    ui::Form& form_;
};

// Sent to every top-level window of the thread when the application's icon changes.
UINT ApplicationIconChangedMessage();

} // namespace kv::win32
