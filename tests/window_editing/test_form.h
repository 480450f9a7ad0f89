#pragma once
// A headless main window with what the editing commands need: the tree, the status line, a
// button that can hold the focus, the tree lock, and the editing commands themselves over a
// context of the window's parts. The services that editing never asks for are fakes.

#include "core/environment.h"
#include "core/file_system.h"
#include "core/menu_tree.h"
#include "core/settings.h"
#include "fakes.h"
#include "sys/dead_server_cache.h"
#include "tests/common/fake_identity.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/headless_host.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"
#include "window/menu_context.h"
#include "window/menu_editing.h"
#include "window/tree_lock.h"

#include <functional>
#include <string>

namespace kv::test {

struct TestForm {
    TestForm() {
        tv1.onChange = [this](MenuNode*) { ++selectionChanges; };
    }

    // Runs a command the way a button of the window does, so that an error escaping it reaches
    // the default error report.
    void click(std::function<void()> command) {
        ui::Button button(&form, "btnCommand");
        button.onClick = std::move(command);
        button.click();
    }

    ui::HeadlessHost host;
    ui::Application app{host, "kvilon_config"};
    ui::Form form{app, "Form1", "TForm1"};
    ui::TreeView tv1{&form, "tv1"};
    ui::StatusBar stat1{&form, "stat1"};
    ui::Button btnOther{&form, "btnOther"};
    ui::Gauge g1{&form, "g1"};
    FakeImageList il1;
    ui::FileDialog dlgSave1{app, ui::FileDialog::Kind::Save};
    ui::FileDialog dlgOpen1{app, ui::FileDialog::Kind::Open};
    TreeLock treeLock;
    int selectionChanges = 0;

    // The files are the real ones: the list tests write into a folder of their own.
    StdFileSystem disk;
    sys::DeadServerCache files{disk};
    MemoryFileSystem iconDisk;
    FakeIconSystem icons{iconDisk};
    ScriptedShell shell;
    FakeSystemInfo system;
    FakeVersionReader versions;
    FakeRegistry registry;
    FakeIdentity identity;
    EnvLookup environment = ProcessEnvironment;
    Settings settings;
    bool SetupMode = true;
    MenuContext context = MenuContext(app, {files, shell, icons, system, versions, registry, identity}, environment,
                                      settings, SetupMode, tv1, il1, stat1, g1, dlgSave1, dlgOpen1, treeLock);
    MenuEditing editing{context};
};

} // namespace kv::test
