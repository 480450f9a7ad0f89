#pragma once
// A headless main window with what the editing commands need: the tree, the status line, a
// button that can hold the focus, and the editing commands themselves.

#include "core/menu_tree.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/headless_host.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"
#include "window/menu_editing.h"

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
    bool treeLocked = false;
    int selectionChanges = 0;
    MenuEditing editing{tv1, stat1, app, [this] { return treeLocked; }};
};

} // namespace kv::test
