/*
 * Fills in a zero height from the parents: label 0, panel 0, form 14 gives 14.
 */
#include "effective_font.h"

namespace kv::ui {

Font EffectiveFont(const Control& control) {
    Font font = control.font();
    for (const Control* c = &control; c && font.height == 0; c = c->parent())
        font.height = c->font().height;
    if (font.height == 0)
        font.height = kDefaultFontHeight;
    return font;
}

} // namespace kv::ui
