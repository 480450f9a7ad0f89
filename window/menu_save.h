#pragma once
// Saving the tree into the menu file ("Сохранить"), with what the program keeps in GLOBAL.

#include "menu_context.h"
#include "menu_program.h"

namespace kv {

class MenuSave {
public:
    MenuSave(MenuContext& window, MenuProgram& program) : window_(window), program_(program) {}

    // Saves the tree into the menu file that the user confirms in dlgSave1.
    void Save2();

private:
    MenuContext& window_;
    MenuProgram& program_;
};

} // namespace kv
