#pragma once
// Places the windows of a control's children, by their alignment, within the parent's window,
// and then the children's own children.

namespace kv::ui {
class Control;
}

namespace kv::ui::win32 {

void LayoutChildren(const ui::Control& parent);
// Every window of the subtree takes its font again (a parent's font changed).
void ApplyFontToSubtree(const ui::Control& root);
// Every window of the subtree is made anew at its form's new density, but for its place.
void RescaleSubtree(const ui::Control& root);
// Puts the children's windows into their keyboard order, which is also the order in which
// overlapping siblings cover each other: the first one lies on top.
void OrderByTabOrder(const ui::Control& parent);

} // namespace kv::ui::win32
