#pragma once
// What the parts of a main window (refresh, icon set, launch, saving, editing, legacy list) use of
// the window: its tree with the image list, the status line and the gauge, its dialogs, the
// application, the system services, the settings and the tree lock. The window hands the same
// context to every part; a test hands one of its own to a part alone.

#include "core/environment.h"
#include "core/settings.h"
#include "sys/icons.h"
#include "sys/system_services.h"
#include "tree_lock.h"
#include "ui/application.h"
#include "ui/file_dialog.h"
#include "ui/gauge.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"

namespace kv {

struct MenuContext {
    ui::Application& application;
    sys::SystemServices services;
    // Where %NAME% references of the items find their values.
    const EnvLookup& environment;
    // Filled once, when the window is created.
    const Settings& settings;
    const bool& SetupMode;
    ui::TreeView& tv1;
    sys::ImageList& il1;
    ui::StatusBar& stat1;
    ui::Gauge& g1;
    ui::FileDialog& dlgSave1;
    ui::FileDialog& dlgOpen1;
    TreeLock& treeLock;
};

} // namespace kv
