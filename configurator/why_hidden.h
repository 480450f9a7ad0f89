#pragma once
// "Почему скрыт?": for the selected item, which test of this computer takes it out of the menu
// that users see, in the status line: the path as written and as expanded here, and whether it
// was not found or its server did not answer. While the menu is shown as someone else, what only
// this computer could answer (the paths, the networks, the variables) says so.

#include "core/availability.h"
#include "identity_in_view.h"
#include "window/menu_context.h"

#include <string>

namespace kv {

class WhyHidden {
public:
    WhyHidden(MenuContext& window, const IdentityInView& identity) : window_(window), identity_(identity) {}

    // Shows the answer for the selected node; with none selected nothing changes. The servers
    // and the domain answer off the window's thread.
    void explainSelected();

    // The answer for one node, as the status line shows it.
    std::string explain(const MenuNode& node);

private:
    std::string cause(const Availability& found) const;
    // " (проверено на этом компьютере)" while the menu is shown as someone else.
    std::string testedHere() const;

    MenuContext& window_;
    const IdentityInView& identity_;
};

} // namespace kv
