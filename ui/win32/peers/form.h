#pragma once
// The window of a form: a top-level window of the form's own class ("TForm1" for both main
// windows, which is how other programs find them), centred on the desktop, with the client size
// of the design scaled to the screen. When the window moves to a screen of another density it
// takes the place that the system offers and lays itself out again at the new scale.

#include "ui/form.h"
#include "ui/text_fit.h"
#include "window.h"

#include <optional>

namespace kv::ui::win32 {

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
    void rescaleWindow();
    RECT rescaledPlace() const;

    ui::Form& form_;
    ui::TextFitting fitting_;
    // The density that the window is laid out at, and the place the system offered with a new one.
    int shownDpi_;
    std::optional<RECT> offeredPlace_;
    bool rescaling_ = false;
};

// The form of one of our windows; none for another window.
ui::Form* FormOfWindow(HWND window);

// Sent to every top-level window of the thread when the application's icon changes.
UINT ApplicationIconChangedMessage();

} // namespace kv::ui::win32
