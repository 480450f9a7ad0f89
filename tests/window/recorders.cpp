/*
 * Turns a bare property notice into a log entry by reading the bar's present text or colour; other
 * properties leave none.
 */
#include "recorders.h"

namespace kv::test {

void StatusLog::changed(ui::Property property) {
    if (property == ui::Property::Caption) {
        events.push_back(bar_.text());
    } else if (property == ui::Property::Color) {
        const ui::Color& color = bar_.color();
        // A fourth colour still leaves an entry, "<other>".
        events.push_back(color == ui::Color::ButtonFace()       ? "<face>"
                         : color == ui::Color::Fixed(255, 0, 0) ? "<red>"
                         : color == ui::Color::Fixed(0, 0, 255) ? "<blue>"
                                                                : "<other>");
    }
}

} // namespace kv::test
