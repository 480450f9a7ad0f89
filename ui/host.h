#pragma once
// What the window system does for the application: the modal things and the message loop. The
// Win32 host runs real boxes, dialogs and loops; the headless host answers them by script.

#include "sys/window_handle.h"

#include <string>

namespace kv::ui {

class FileDialog;
class Form;

enum class ModalResult { None, Ok, Cancel };

class Host {
public:
    virtual ~Host() = default;
    // A modal box with one OK button: no icon for the system's messages, an error icon for the
    // default error report.
    virtual void showMessage(const std::string& caption, const std::string& text) = 0;
    virtual void showError(const std::string& caption, const std::string& text) = 0;
    virtual bool executeDialog(FileDialog& dialog) = 0;
    virtual ModalResult showModal(Form& form) = 0;
    virtual void processMessages() = 0;
    // Gives the form and its controls their peers (nothing for a headless host).
    virtual void realize(Form& form) = 0;
    // The real window of a form, which owns what the system shows on the form's behalf; none
    // for a form without one.
    virtual sys::WindowHandle windowOf(const Form& form) const = 0;
    // Whether the form is shown in front of every other window, with the keyboard.
    virtual bool inFront(const Form& form) const = 0;
    // Runs the message loop until the application ends.
    virtual void run() = 0;
    virtual void terminate() = 0;
    // The application's icon changed: the windows without an icon of their own take the new one.
    virtual void applicationIconChanged() {}
    // The density of the screen that new windows open on, in dots per inch.
    virtual int dpi() const { return 96; }
};

} // namespace kv::ui
