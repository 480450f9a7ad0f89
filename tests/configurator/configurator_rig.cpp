/*
 * Sets up the fake computer that the configurator tests run on and scripts the answers to its
 * dialogs. The constructor fills the disk first and creates the window's contents last, so that
 * the window finds its files. The dialog helpers put a callback into the host, where a later one
 * replaces an earlier one of the same kind. The list of shown buttons is read from the live
 * control tree at each call.
 */
#include "configurator_rig.h"

#include "core/ini_image.h"
#include "tests/common/editor_script.h"

#include <algorithm>

namespace kv::test {

std::string MenuIniWith(const std::vector<Item>& items,
                        const std::vector<std::pair<std::string, std::string>>& globals) {
    IniImage ini(MenuIni(items));
    for (const auto& [key, value] : globals)
        ini.writeString("GLOBAL", key, value);
    return ini.text();
}

// The ProgramRig base is built before the form member, so its services exist when the form takes
// them.
Configurator::Configurator(const std::optional<std::string>& menu, const std::string& startIni)
    : form(app, services(), lookup()) {
    system.executable = kExecutable;
    disk.files["C:\\kvilon\\start.ini"] = startIni;
    if (menu)
        disk.files[kMenuFile] = *menu;
    disk.files["C:\\Windows\\notepad.exe"] = ProgramFile("notepad");
    disk.files["D:\\Mail\\mail.exe"] = ProgramFile("mail");
    disk.folders.insert("D:\\Mail");
    // Must stay last: what is put on the disk after this call is not there when the window is
    // created.
    form.FormCreate();
}

void Configurator::confirmDialogsWith(const std::string& path) {
    // The path is captured by value, because the callback runs after this function has returned.
    host.answerDialog = [path](ui::FileDialog& dialog) {
        dialog.fileName = path;
        return true;
    };
}

void Configurator::cancelDialogs() {
    host.answerDialog = [](ui::FileDialog&) { return false; };
}

namespace {

// In the order of the keyboard, which is also the order of the real windows.
void CollectShownButtons(const ui::Control& control, std::vector<std::string>& names) {
    std::vector<const ui::Control*> children(control.children().begin(), control.children().end());
    // Sorts a copy of the child pointers and leaves the form's own order alone; children with
    // equal tab orders keep their relative order.
    std::stable_sort(children.begin(), children.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->tabOrder() < b->tabOrder(); });
    for (const ui::Control* child : children) {
        // Skipping a hidden child skips its whole subtree, so a button on a hidden panel is left
        // out even if its own flag says visible.
        if (!child->visible())
            continue;
        if (child->kind() == ui::ControlKind::Button)
            names.push_back(child->name());
        CollectShownButtons(*child, names);
    }
}

} // namespace

std::vector<std::string> Configurator::shownButtons() const {
    std::vector<std::string> names;
    CollectShownButtons(form, names);
    return names;
}

void Configurator::answerEditorWith(const TMyRun& typed) {
    host.insideModal = [typed](ui::Form& modal) {
        TForm2& editor = AsItemEditor(modal);
        Type(editor, typed);
        editor.btnSave.click();
    };
}

} // namespace kv::test
