/*
 * Docks child rectangles inside an area: each side-aligned child cuts its strip from what is still
 * free, and client children get the rest. ArrangeAligned starts from the children's own bounds,
 * which unaligned ones keep, and passes the shrinking area to TakeFrom side by side.
 */
#include "align_layout.h"

#include <algorithm>
#include <array>

namespace kv::ui {
namespace {

// Takes a strip or a column off one side of the free area and returns it.
Rect TakeFrom(Rect& free, Align side, const Rect& wanted) {
    const int height = std::min(wanted.height, free.height);
    const int width = std::min(wanted.width, free.width);
    switch (side) {
    case Align::Top: {
        const Rect strip{free.x, free.y, free.width, height};
        free.y += height;
        free.height -= height;
        return strip;
    }
    case Align::Bottom:
        free.height -= height;
        // The height is already reduced here: with y 0 and height 100, a strip of 20 lands at 80.
        return {free.x, free.y + free.height, free.width, height};
    case Align::Left: {
        const Rect column{free.x, free.y, width, free.height};
        free.x += width;
        free.width -= width;
        return column;
    }
    case Align::Right:
        free.width -= width;
        return {free.x + free.width, free.y, width, free.height};
    case Align::Client:
        // The area is not used up, so several client children share one rectangle.
        return free;
    case Align::None:
        break;
    }
    return wanted;
}

} // namespace

std::vector<Rect> ArrangeAligned(Rect area, const std::vector<AlignedChild>& children) {
    std::vector<Rect> places;
    places.reserve(children.size());
    for (const AlignedChild& child : children)
        places.push_back(child.bounds);

    area.width = std::max(area.width, 0);
    area.height = std::max(area.height, 0);
    // Top and bottom come first and span the full width; columns get the height left between them.
    constexpr std::array order{Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};
    for (Align side : order)
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].align == side)
                places[i] = TakeFrom(area, side, children[i].bounds);
    return places;
}

} // namespace kv::ui
