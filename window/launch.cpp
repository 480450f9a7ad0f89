// Launching the selected item through the shell, and the status line that follows the selection.
#include "main_window.h"

#include "core/cp1251.h"
#include "core/expand.h"

#include <exception>

namespace kv {

std::uint16_t LaunchResult = 0;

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

void MenuWindow::tv1DblClick() {
    const MenuNode* node = tv1.selected();
    if (!node)
        return;
    const TMyRun& run = node->data();
    if (run.Command.empty()) {
        stat1.setText(std::string("Нечего запускать, возможно это группа!"_cp));
        return;
    }
    const std::string file = ExpandEnvVars(run.Command, environment_);
    const std::string parameters = ExpandEnvVars(run.Params, environment_);
    stat1.setColor(ui::Color::Fixed(0, 0, 255));
    stat1.setText(std::string("Запускаем: "_cp) + run.Name);
    // The shell may run a message loop while it works (a timer may even refresh the tree), so
    // nothing of the record is read after the call.
    const ui::WindowHandle owner = windowHandle ? windowHandle() : ui::WindowHandle{};
    std::exception_ptr fault;
    try {
        LaunchResult = static_cast<std::uint16_t>(services_.shell.open(owner, file, parameters));
    } catch (...) {
        fault = std::current_exception();
    }
    stat1.setText({});
    stat1.setColor(ui::Color::ButtonFace());
    // A call that failed gave no result of its own: the result of an earlier launch must not
    // decide this one, least of all as a success that hides the window.
    if (fault)
        application().showMessage(std::string("Ошибка:"_cp) + FaultText(fault));
    else if (LaunchResult > kLastShellError)
        launchSucceeded();
    else
        application().showMessage(RefusalText(LaunchResult));
}

void MenuWindow::tv1Change(MenuNode* node) {
    // No current node, as after the tree was emptied: there is no record to show.
    if (node)
        stat1.setText(node->data().Command + " " + node->data().Params);
}

} // namespace kv
