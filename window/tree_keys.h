#pragma once
// The keys of the menu tree: Enter starts the current item as a double-click does, F5 refreshes
// as "Обновить" does, and outside setup mode the characters typed find items (Backspace, Up,
// Down and Esc work the filter); Esc with no filter is the program's own.

#include "menu_context.h"
#include "menu_program.h"
#include "tree_filter.h"
#include "ui/button.h"
#include "ui/tree_view.h"

#include <functional>
#include <utility>

namespace kv {

class TreeKeys {
public:
    TreeKeys(MenuContext& window, MenuProgram& program, TreeFilter& filter, ui::Button& btnLoad)
        : window_(window), program_(program), filter_(filter), btnLoad_(btnLoad) {}

    void tv1KeyDown(ui::TreeKey key, bool& handled);
    void tv1KeyPress(char character, bool& handled);

private:
    // The filter rebuilds the tree on screen: not in setup mode, where the tree is the menu being
    // edited, and not while a walk over it lets messages run, which keeps the key back: it is
    // taken again once the walk has ended, as if it came then.
    bool mayFilter(ui::TreeKey key);
    bool mayFilter(char character);
    bool mayFilterOrAgain(std::function<void()> again) const {
        return !window_.SetupMode && !window_.treeLock.keepsBack(std::move(again));
    }

    MenuContext& window_;
    MenuProgram& program_;
    TreeFilter& filter_;
    ui::Button& btnLoad_;
};

} // namespace kv
