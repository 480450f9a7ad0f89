#include "tree_keys.h"

namespace kv {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

} // namespace

void TreeKeys::tv1KeyDown(ui::TreeKey key, bool& handled) {
    switch (key) {
    case ui::TreeKey::Enter:
        window_.tv1.doubleClick();
        handled = true;
        return;
    case ui::TreeKey::F5:
        btnLoad_.click();
        handled = true;
        return;
    case ui::TreeKey::Escape:
        if (filter_.active()) {
            if (mayFilter(key))
                filter_.clear();
        } else {
            program_.escapePressed();
        }
        handled = true;
        return;
    case ui::TreeKey::Backspace:
    case ui::TreeKey::Up:
    case ui::TreeKey::Down:
        // Without a filter the tree moves as it always does.
        if (!filter_.active())
            return;
        handled = true;
        if (!mayFilter(key))
            return;
        if (key == ui::TreeKey::Backspace)
            filter_.shorten();
        else
            filter_.step(key == ui::TreeKey::Down ? 1 : -1);
        return;
    }
}

void TreeKeys::tv1KeyPress(char character, bool& handled) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < kFirstPrintable || byte == kDelete || window_.SetupMode)
        return;
    handled = true;
    if (mayFilter(character))
        filter_.add(character);
}

bool TreeKeys::mayFilter(ui::TreeKey key) {
    return mayFilterOrAgain([this, key] {
        bool handled = false;
        tv1KeyDown(key, handled);
    });
}

bool TreeKeys::mayFilter(char character) {
    return mayFilterOrAgain([this, character] {
        bool handled = false;
        tv1KeyPress(character, handled);
    });
}

} // namespace kv
