// The configurator. It has no single-instance guard: several copies may run at once. Started as
// "kvilon_config /check [menu file]" it opens no window: it checks the menu file and prints the
// report to the console that started it.

#include "configurator/check_command.h"
#include "configurator/form1.h"
#include "core/cp1251.h"
#include "sys/win32/command_line.h"
#include "sys/win32/parent_console.h"
#include "sys/win32/services.h"
#include "sys/win32/system_library.h"
#include "ui/win32/host/win32_program.h"

#include <windows.h>

using namespace kv::literals;

namespace {

int RunCheck(const std::vector<std::string>& arguments) {
    kv::sys::win32::RestrictDllSearchToSystemFolder();
    kv::sys::win32::Win32Services system;
    const kv::sys::SystemServices services = system.services();
    kv::sys::win32::ParentConsole console;
    const kv::EnvLookup environment = kv::ProcessEnvironment;
    return kv::RunCheckCommand(
        arguments, {services.files, services.system.executablePath(), environment,
                    [&](const std::string& line) { console.writeLine(line); }, kv::sys::PoliciesIn(services.registry),
                    [&](const std::string& group) { return services.identity.groupKnown(group); }});
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::vector<std::string> arguments = kv::sys::win32::CommandLineArguments();
    if (kv::IsCheckCommand(arguments))
        return RunCheck(arguments);
    kv::ui::win32::Win32Program program;
    kv::ui::Application& app = program.application();
    return app.runMain([&] {
        app.setTitle(std::string("Квилон.Конфигуратор"_cp));
        kv::TForm1 form(app, program.services());
        app.host().realize(form);
        form.FormCreate();
        app.run();
    });
}
