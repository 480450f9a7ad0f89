#pragma once
// "Показать как…" of test mode: the menu as a given user on a given computer would see it. The
// box takes the person; the domain is asked once, off the window's thread, for their groups,
// units and site; the tree then shows what their conditions leave, with the check paths tested
// on this computer. The view lasts until the next switch of mode, and the status line says whose
// it is.

#include "identity_in_view.h"
#include "window/menu_context.h"
#include "window/refresh.h"

#include <string>

namespace kv {

class ShowAs {
public:
    ShowAs(MenuContext& window, IdentityInView& identity, MenuRefresh& refresh)
        : window_(window), identity_(identity), refresh_(refresh) {}

    // The command: the box, then the view with a refresh. Only in test mode.
    void choose();
    // Back to this user's own view, without a refresh: for leaving test mode, whose own refresh
    // follows.
    void end() { identity_.end(); }
    bool shown() const { return identity_.viewed().has_value(); }
    // Puts whose view it is into the status line, while the view is on.
    void tell();

private:
    MenuContext& window_;
    IdentityInView& identity_;
    MenuRefresh& refresh_;
};

} // namespace kv
