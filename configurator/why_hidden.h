#pragma once
// "Почему скрыт?": for the selected item, which test of this computer takes it out of the menu
// that users see, in the status line: the path as written and as expanded here, and whether it
// was not found or its server did not answer.

#include "core/availability.h"
#include "window/menu_context.h"

#include <string>

namespace kv {

class WhyHidden {
public:
    explicit WhyHidden(MenuContext& window) : window_(window) {}

    // Shows the answer for the selected node; with none selected nothing changes.
    void explainSelected();

    // The answer for one node, as the status line shows it.
    std::string explain(const MenuNode& node);

private:
    std::string cause(const Availability& found) const;

    MenuContext& window_;
};

} // namespace kv
