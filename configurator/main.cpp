// The configurator. It has no single-instance guard: several copies may run at once.

#include "configurator/form1.h"
#include "core/cp1251.h"
#include "ui/win32/host/win32_program.h"

#include <windows.h>

using namespace kv::literals;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    kv::win32::Win32Program program;
    kv::ui::Application& app = program.application();
    return app.runMain([&] {
        app.setTitle(std::string("Квилон.Конфигуратор"_cp));
        kv::TForm1 form(app, program.services());
        app.host().realize(form);
        form.FormCreate();
        app.run();
    });
}
