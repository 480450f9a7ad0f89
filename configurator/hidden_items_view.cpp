/*
 * Flips the marker pointer, itself the on/off state, then refreshes.
 */
#include "hidden_items_view.h"

namespace kv {

void HiddenItemsView::toggle() {
    refresh_.markInsteadOfPruning = shown() ? nullptr : static_cast<UnavailableMarks*>(this);
    refresh_.Load2();
}

} // namespace kv
