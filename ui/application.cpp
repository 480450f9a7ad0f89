/*
 * Passes the program's icon, messages and main loop on to a Host, with one title for all boxes. An
 * exception that leaves the function given to runMain ends as an error box and a nonzero-path exit
 * code, kExitAfterError.
 */
#include "application.h"

#include <stdexcept>

namespace kv::ui {

Application::Application(Host& host, std::string defaultTitle) : host_(host), title_(std::move(defaultTitle)) {}

void Application::setIcon(sys::Icon icon) {
    icon_ = std::move(icon);
    host_.applicationIconChanged();
}

void Application::showMessage(const std::string& text) const {
    host_.showMessage(title_, text);
}

void Application::reportError(const std::string& text) const {
    std::string shown = text;
    // "File not found" is shown as "File not found."; a text that ends in a full stop, or is
    // empty, stays as it is.
    if (!shown.empty() && shown.back() != '.')
        shown += '.';
    host_.showError(title_, shown);
}

void Application::reportException(const std::exception_ptr& error) const {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("Unknown error");
    }
}

void Application::terminate() {
    terminated_ = true;
    host_.terminate();
}

void Application::run() {
    // After an earlier terminate() the host's loop is not entered at all.
    if (!terminated_)
        host_.run();
}

int Application::runMain(const std::function<void()>& main) const {
    try {
        main();
        return 0;
    } catch (...) {
        reportException(std::current_exception());
        return kExitAfterError;
    }
}

} // namespace kv::ui
