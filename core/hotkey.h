#pragma once
// The key combination of "Hotkey=" in "start.ini" that brings the launcher up from anywhere, as
// written there ("Ctrl+Alt+M"): modifiers and one key joined by "+", in any letter case.

#include <optional>
#include <string_view>

namespace kv {

enum HotkeyModifier : unsigned { kHotkeyAlt = 1, kHotkeyCtrl = 2, kHotkeyShift = 4, kHotkeyWin = 8 };

struct Hotkey {
    unsigned modifiers = 0; // HotkeyModifier bits
    // The key by its number on the Windows keyboard: 'A'..'Z', '0'..'9', 0x70.. for F1.., and so
    // on, which is what the system's key registration takes.
    unsigned key = 0;
    bool operator==(const Hotkey&) const = default;
};

// The combination a text names, or none for a text that names no key, names two, or repeats a
// modifier. Blanks around the parts are dropped.
std::optional<Hotkey> ParseHotkey(std::string_view text);

// Alt+Space opens every window's system menu: taking it would cost the user that menu.
bool IsTakenBySystem(const Hotkey& hotkey);

} // namespace kv
