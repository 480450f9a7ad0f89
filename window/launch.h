#pragma once
// Launching the selected item through the shell (a double-click, "Запустить"), and the status line
// that follows the selection.

#include "menu_context.h"
#include "menu_program.h"

#include <cstdint>

namespace kv {

class Launch {
public:
    Launch(MenuContext& window, MenuProgram& program) : window_(window), program_(program) {}

    // Opens the selected item through the shell and reports the outcome.
    void tv1DblClick();
    // Shows the command and parameters of the node that became current.
    void tv1Change(MenuNode* node);

    // The low half of the shell's answer to the last launch that got one.
    std::uint16_t LaunchResult() const { return launchResult_; }

private:
    MenuContext& window_;
    MenuProgram& program_;
    std::uint16_t launchResult_ = 0;
};

} // namespace kv
