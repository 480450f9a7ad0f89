#include "menu_save.h"

#include "core/menu_file.h"
#include "sys/dead_server_cache.h"

namespace kv {

void MenuSave::Save2() {
    ui::FileDialog& dlgSave1 = window_.dlgSave1;
    dlgSave1.fileName = program_.proposedMenuFileName();
    dlgSave1.initialDir = window_.settings.MenuPath;
    if (!dlgSave1.execute())
        return;
    // An explicit save gives every server another chance: a server that did not answer in the
    // last refresh would otherwise count as having no such file, and the save would write a new
    // file over the keys that the old one keeps.
    window_.services.files.reset();
    SaveMenuFile(window_.services.files, dlgSave1.fileName, window_.tv1.tree(),
                 [this](IniImage& menu) { program_.writeGlobals(menu); });
}

} // namespace kv
