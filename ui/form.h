#pragma once
#include "control.h"
#include "dpi_scale.h"
#include "host.h"
#include "sys/icons.h"

#include <functional>
#include <string>

namespace kv::ui {

class PopupMenu;

enum class BorderStyle { Sizeable, Dialog };
enum class CloseAction { None, Hide, Close };
enum class WindowState { Normal, Minimized };

// A top-level window: the main windows and the dialogs.
class Form : public Control {
public:
    Form(Application& application, std::string name, std::string className);
    ControlKind kind() const override { return ControlKind::Form; }
    Application& owner() const { return application_; }
    // The window class name, by which other programs find the window.
    const std::string& className() const { return className_; }

    // Bounds hold the client area; the outer size may not go below the minimum.
    void setMinimumSize(int width, int height);
    int minimumWidth() const { return minWidth_; }
    int minimumHeight() const { return minHeight_; }
    bool centered() const { return centered_; }
    void setCentered(bool centered) { centered_ = centered; }
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style) { borderStyle_ = style; }
    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }
    // The window's own icon; a form without one shows the application's.
    const sys::Icon& icon() const { return icon_; }
    void setIcon(sys::Icon icon);
    const sys::Icon& shownIcon() const;

    // Showing and hiding raise onShow and onHide when the visibility really changes.
    void show();
    void hide();
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);
    // Paints the window at once, before the program goes on.
    void paintNow() const { notify(Property::Paint); }
    void bringToFront() const { notify(Property::Foreground); }

    // A request to close, from the close box, the system menu or the keyboard. onClose may refuse
    // it (CloseAction::None). A modal form then ends with ModalResult::Cancel; the main form ends
    // the application.
    void close();
    // The user minimised the window, or brought it back from the taskbar.
    void minimizedByUser();
    void restoredByUser() { windowState_ = WindowState::Normal; }
    // The window was shown or hidden from outside the program: a second launcher shows the
    // first one's window. The form follows, with onShow or onHide, as if it had done so itself.
    void visibilityChangedOutside(bool shown);

    ModalResult showModal();
    bool modal() const { return modal_; }
    ModalResult modalResult() const { return modalResult_; }
    // Ends a modal run with this result (the OK button of a dialog).
    void setModalResult(ModalResult result);

    Control* activeControl() const { return activeControl_; }
    void setActiveControl(Control* control);

    // The density of the screen the window is shown on, in dots per inch: the scale of its
    // layout, its fonts and its images. The host sets it as the window opens and again when the
    // window moves to a screen of another density; the peer lays the window out anew at it, and
    // onDpiChange follows. A headless form stays at the design's.
    int dpi() const { return dpi_; }
    void setDpi(int dpi);

    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void(CloseAction&)> onClose;
    std::function<void()> onMinimize;
    std::function<void()> onDpiChange;

private:
    Application& application_;
    std::string className_;
    int minWidth_ = 0;
    int minHeight_ = 0;
    bool centered_ = true;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    WindowState windowState_ = WindowState::Normal;
    PopupMenu* popupMenu_ = nullptr;
    sys::Icon icon_;
    Control* activeControl_ = nullptr;
    bool modal_ = false;
    ModalResult modalResult_ = ModalResult::None;
    int dpi_;
};

} // namespace kv::ui
