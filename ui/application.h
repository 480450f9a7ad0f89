#pragma once
#include "host.h"
#include "sys/icons.h"

#include <exception>
#include <functional>
#include <string>

namespace kv::ui {

class Form;

// The exit code of a program whose start-up or message loop ended with an error.
inline constexpr int kExitAfterError = 1;

class Application {
public:
    // `defaultTitle` is what the system calls the program before it is given a title: the
    // executable's name.
    Application(Host& host, std::string defaultTitle);

    Host& host() const { return host_; }
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    // The program's icon: on the taskbar and on every window that has none of its own.
    const sys::Icon& icon() const { return icon_; }
    void setIcon(sys::Icon icon);

    // The simple message box: no icon, one OK button, the title as caption.
    void showMessage(const std::string& text) const;
    // The default report of an error that escaped an event handler: the error's text with a full
    // stop added when it has none, an error icon, one OK button. The program goes on.
    void reportError(const std::string& text) const;
    void reportException(const std::exception_ptr& error) const;

    void processMessages() const { host_.processMessages(); }
    // The program ends when its message loop next runs.
    void terminate();
    bool terminated() const { return terminated_; }

    Form* mainForm() const { return mainForm_; }
    void setMainForm(Form& form) { mainForm_ = &form; }
    // Runs the message loop until the application ends; returns at once when it was asked to end.
    void run();
    // The barrier of a main routine, around its start-up and its message loop: an error that
    // escapes them (a window class, a window or an image list that cannot be made) is shown by
    // the default error report, and the routine gives kExitAfterError; otherwise 0.
    int runMain(const std::function<void()>& main) const;

private:
    Host& host_;
    std::string title_;
    sys::Icon icon_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

} // namespace kv::ui
