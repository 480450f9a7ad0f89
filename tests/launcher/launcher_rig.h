#pragma once
// The launcher's main window over fake system services, not yet created: a test writes the menu
// and the files it needs, then runs the creation handler.

#include "launcher/form1.h"
#include "window_rig.h"

#include <vector>

namespace kv::test {

struct Launcher : ProgramRig {
    explicit Launcher(const std::vector<Item>& menu = {}) { writeMenu(menu); }
    // Created and shown, with the status line recorded from then on.
    void start() {
        form.FormCreate();
        status.events.clear();
        disk.calls.clear();
    }
    int menuReads() const { return disk.callsOn("read", kMenuFile); }

    // The launcher keeps its copy of the menu here.
    MemoryLocalFolder local{disk};
    RecordingEventLog eventLog;
    TForm1 form{app, services(), lookup(), nullptr, &local, &eventLog};
    StatusLog& status = RecordStatus(form.stat1);
};

} // namespace kv::test
