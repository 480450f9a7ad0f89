#pragma once
// Launching the selected item through the shell (a double-click, "Запустить"), and the status line
// that follows the selection.

#include "menu_context.h"
#include "menu_program.h"

#include <cstdint>

namespace kv {

// The low half of the shell's answer to the last launch that got one. One per program: both
// programs have a single main window.
extern std::uint16_t LaunchResult;

class Launch {
public:
    Launch(MenuContext& window, MenuProgram& program) : window_(window), program_(program) {}

    // Opens the selected item through the shell and reports the outcome.
    void tv1DblClick();
    // Shows the command and parameters of the node that became current.
    void tv1Change(MenuNode* node);

private:
    MenuContext& window_;
    MenuProgram& program_;
};

} // namespace kv
