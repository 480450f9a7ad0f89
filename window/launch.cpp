#include "launch.h"

#include "core/cp1251.h"
#include "core/expand.h"

#include <exception>

namespace kv {

namespace {

constexpr std::uint32_t kLastShellError = 32;

// The message for a shell that refused the request.
std::string RefusalText(std::uint16_t result) {
    switch (result) {
    case 0:
        return std::string("Не хватает ресурсов"_cp);
    case 2:
        return std::string("Файл не найден"_cp);
    case 3:
        return std::string("Путь не найден"_cp);
    default:
        return std::string("Ошибка:"_cp) + std::to_string(result);
    }
}

std::string FaultText(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string("неизвестный сбой оболочки"_cp);
    }
}

} // namespace

void Launch::tv1DblClick() {
    ui::StatusBar& stat1 = window_.stat1;
    ui::Application& app = window_.application;
    const MenuNode* node = window_.tv1.selected();
    if (!node)
        return;
    const TMyRun& run = node->data();
    if (run.Command.empty()) {
        stat1.setText(std::string("Нечего запускать, возможно это группа!"_cp));
        return;
    }
    const std::string file = ExpandEnvVars(run.Command, window_.environment);
    const std::string parameters = ExpandEnvVars(run.Params, window_.environment);
    stat1.setColor(ui::Color::Fixed(0, 0, 255));
    stat1.setText(std::string("Запускаем: "_cp) + run.Name);
    // What the shell has to say about the launch comes up in front of the window that asked.
    const sys::WindowHandle owner = app.host().windowOf(window_.tv1.form());
    // The shell may run a message loop while it works (a timer may even refresh the tree), so
    // nothing of the record is read after the call.
    std::exception_ptr fault;
    try {
        launchResult_ = static_cast<std::uint16_t>(window_.services.shell.open(owner, file, parameters));
    } catch (...) {
        fault = std::current_exception();
    }
    stat1.setText({});
    stat1.setColor(ui::Color::ButtonFace());
    // A call that failed gave no result of its own: the result of an earlier launch must not
    // decide this one, least of all as a success that hides the window.
    if (fault)
        app.showMessage(std::string("Ошибка:"_cp) + FaultText(fault));
    else if (launchResult_ > kLastShellError)
        program_.launchSucceeded();
    else
        app.showMessage(RefusalText(launchResult_));
}

void Launch::tv1Change(MenuNode* node) {
    // No current node, as after the tree was emptied: there is no record to show.
    if (node)
        window_.stat1.setText(node->data().Command + " " + node->data().Params);
}

} // namespace kv
