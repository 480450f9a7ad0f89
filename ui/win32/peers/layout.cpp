#include "layout.h"

#include "ui/align_layout.h"
#include "ui/dpi_scale.h"
#include "ui/form.h"
#include "window.h"

#include <algorithm>
#include <vector>

namespace kv::ui::win32 {
namespace {

// The window system keeps edges, the layout keeps sizes: edges 10, 20, 110, 50 become x 10, y 20,
// width 100, height 30.
ui::Rect ToRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}
RECT ToRECT(const ui::Rect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// Parents first, so that a child's font follows its parent's.
void CallOnSubtree(const ui::Control& root, void (WindowPeer::*call)()) {
    if (WindowPeer* peer = WindowPeerOf(root); peer && peer->hwnd())
        (peer->*call)();
    for (const ui::Control* child : root.children())
        CallOnSubtree(*child, call);
}

} // namespace

void LayoutChildren(const ui::Control& parent) {
    const WindowPeer* parentPeer = WindowPeerOf(parent);
    if (!parentPeer || !parentPeer->hwnd())
        return;
    const int dpi = parent.form().dpi();

    std::vector<WindowPeer*> placed;
    std::vector<ui::AlignedChild> wanted;
    for (const ui::Control* child : parent.children()) {
        WindowPeer* peer = WindowPeerOf(*child);
        // Hidden aligned children take no room; they are placed when they are shown.
        if (!peer || !peer->hwnd() || (!child->visible() && child->align() != ui::Align::None))
            continue;
        placed.push_back(peer);
        wanted.push_back({child->align(), ui::ScaleRect(child->bounds(), dpi)});
    }
    const std::vector<ui::Rect> places = ui::ArrangeAligned(ToRect(parentPeer->childArea()), wanted);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const RECT place = placed[i]->placeFor(ToRECT(places[i]));
        SetWindowPos(placed[i]->hwnd(), nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (const ui::Control* child : parent.children())
        if (!child->children().empty())
            LayoutChildren(*child);
}

void ApplyFontToSubtree(const ui::Control& root) {
    CallOnSubtree(root, &WindowPeer::applyFont);
}

void RescaleSubtree(const ui::Control& root) {
    CallOnSubtree(root, &WindowPeer::rescale);
}

void OrderByTabOrder(const ui::Control& parent) {
    std::vector<const ui::Control*> ordered;
    for (const ui::Control* child : parent.children())
        if (WindowOf(*child))
            ordered.push_back(child);
    // Children with equal tab orders keep the order in which the parent lists them.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->tabOrder() < b->tabOrder(); });
    // Each window is inserted behind the one before it. Tab orders 2, 0, 1 are handled as 0, 1, 2:
    // the first goes to the top, the next two below it in turn.
    HWND previous = HWND_TOP;
    for (const ui::Control* child : ordered) {
        SetWindowPos(WindowOf(*child), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = WindowOf(*child);
        OrderByTabOrder(*child);
    }
}

} // namespace kv::ui::win32
