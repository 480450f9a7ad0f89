// Fills the tree of the sample form, shown, with one chain of groups nested DEPTH deep, takes it
// apart in one of the ways the programs do and ends as they end, by destroying its windows:
//
//   ui_win32_deep_tree_program.exe STEP DEPTH
//
//   clear   empties the whole tree, as a refresh does
//   remove  removes the chain below its top
//   move    moves the chain below its top out, before the top, as "<" does
//   close   leaves the chain in the tree for the end
//
// Once its windows are gone, it exits with kDeepTreeShown when the control held as many items as
// the model had nodes after the step, with kDeepTreeDiffers when not, and with kDeepTreeUsage for
// a wrong command line. A control that overflows the stack ends it before with another code.
#include "deep_tree_program.h"
#include "sample_form.h"

#include "ui/application.h"
#include "ui/win32/host/win32_host.h"
#include "ui/win32/peers/window.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <functional>
#include <map>
#include <string>

namespace {

using kv::MenuNode;
using kv::MenuTree;

MenuNode& FillChain(MenuTree& tree, int depth) {
    tree.beginUpdate();
    MenuNode& top = tree.addChild(nullptr, "0");
    MenuNode* parent = &top;
    for (int level = 1; level < depth; ++level)
        parent = &tree.addChild(parent, std::to_string(level));
    tree.endUpdate();
    return top;
}

const std::map<std::wstring, std::function<void(MenuTree&, MenuNode&)>>& Steps() {
    static const std::map<std::wstring, std::function<void(MenuTree&, MenuNode&)>> steps = {
        {L"clear", [](MenuTree& tree, MenuNode&) { tree.clear(); }},
        {L"remove", [](MenuTree& tree, MenuNode& top) { tree.remove(*top.firstChild()); }},
        {L"move", [](MenuTree& tree, MenuNode& top) { tree.moveBefore(*top.firstChild(), top); }},
        {L"close", [](MenuTree&, MenuNode&) {}},
    };
    return steps;
}

int Run(const std::wstring& step, int depth) {
    const auto found = Steps().find(step);
    if (found == Steps().end() || depth < 2)
        return kv::test::kDeepTreeUsage;
    kv::ui::win32::Win32Host host;
    kv::ui::Application application(host, "deep tree");
    kv::test::SampleForm form(application);
    application.setMainForm(form);
    host.realize(form);
    form.show();
    form.paintNow();
    MenuTree& tree = form.tv1.tree();
    found->second(tree, FillChain(tree, depth));
    form.paintNow();
    const auto items = SendMessageW(kv::ui::win32::WindowOf(form.tv1), TVM_GETCOUNT, 0, 0);
    return static_cast<std::size_t>(items) == tree.count() ? kv::test::kDeepTreeShown : kv::test::kDeepTreeDiffers;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const int exitCode = count == 3 ? Run(arguments[1], _wtoi(arguments[2])) : kv::test::kDeepTreeUsage;
    LocalFree(arguments);
    return exitCode;
}
