#pragma once
// Where aligned controls go inside their parent: top strips first, then bottom strips, left and
// right columns, and whatever is left to the controls that fill it. Each group takes its
// controls in the order they were created.

#include "control.h"

#include <vector>

namespace kv::ui {

struct AlignedChild {
    Align align = Align::None;
    Rect bounds; // the place it asks for; a strip keeps its height, a column its width
};

// The places of the children within `area`, in the order given. Unaligned children keep their
// bounds; the caller leaves hidden children out, since they take no room.
std::vector<Rect> ArrangeAligned(Rect area, const std::vector<AlignedChild>& children);

} // namespace kv::ui
