// A program whose start-up fails the way the real programs' may, behind the same barrier of
// its main routine: its main window's class cannot be registered, for want of a name.
#include "ui/form.h"
#include "ui/win32/host/win32_program.h"

#include <string>

int main() {
    kv::ui::win32::Win32Program program;
    kv::ui::Application& app = program.application();
    return app.runMain([&] {
        kv::ui::Form form(app, "Form1", std::string());
        app.host().realize(form);
        form.show();
        app.run();
    });
}
