// The launcher: one per logon. A second start brings the running launcher's window forward
// instead of opening a second menu.

#include "core/cp1251.h"
#include "launcher/form1.h"
#include "sys/win32/event_log.h"
#include "sys/win32/instance_guard.h"
#include "sys/win32/local_folder.h"
#include "sys/win32/system_info.h"
#include "ui/win32/host/win32_program.h"

#include <windows.h>

using namespace kv::literals;

namespace {

// Ends the program at once (exit code 0) when another launcher of this logon is running and
// has its window; the messages still carry the executable's name, since no title is set yet.
bool AnotherLauncherAnswers(kv::ui::win32::Win32Program& program, kv::sys::InstanceGuard& guard) {
    const kv::sys::MarkerResult marker = guard.createMarker();
    if (marker.state == kv::sys::MarkerState::Failed) {
        program.application().showMessage(kv::sys::win32::Win32SystemInfo().errorText(marker.error));
        return true;
    }
    if (marker.state != kv::sys::MarkerState::AlreadyExisted)
        return false;
    // The other launcher may still be starting or already ending: without its window this one
    // runs as if it were alone.
    const kv::sys::WindowHandle window = guard.findMainWindow();
    if (!window)
        return false;
    program.application().showMessage(std::string("Приложение уже запущено!"_cp));
    guard.bringForward(window);
    return true;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    kv::ui::win32::Win32Program program;
    // Held, never closed, for the life of the process: the marker lives while a launcher does.
    kv::sys::win32::Win32InstanceGuard guard;
    kv::ui::Application& app = program.application();
    return app.runMain([&] {
        if (AnotherLauncherAnswers(program, guard))
            return;
        app.setTitle(std::string("Квилон"_cp));
        kv::sys::win32::Win32LocalFolder localFolder;
        kv::sys::win32::Win32EventLog eventLog;
        kv::TForm1 form(app, program.services(), kv::ProcessEnvironment, &program.hotkeys(), &localFolder, &eventLog);
        app.host().realize(form);
        form.FormCreate();
        app.run();
    });
}
