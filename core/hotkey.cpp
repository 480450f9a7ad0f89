/*
 * Turns a text such as "Ctrl+Alt+M" into modifier bits and one key number. ParseHotkey cuts the
 * text at each "+", trims the part and tries it first as a modifier, then as a key. The lookups
 * answer nullopt for a name they do not know, and one such part rejects the whole text.
 */
#include "hotkey.h"

#include "cp1251.h"

#include <string>

namespace kv {
namespace {

constexpr unsigned kSpace = 0x20;
constexpr unsigned kF1 = 0x70;
constexpr int kFunctionKeys = 24;

struct NamedKey {
    std::string_view name;
    unsigned code;
};

constexpr NamedKey kModifiers[] = {
    {"Ctrl", kHotkeyCtrl}, {"Control", kHotkeyCtrl}, {"Alt", kHotkeyAlt}, {"Shift", kHotkeyShift}, {"Win", kHotkeyWin},
};

// The keys beside letters, digits and F1-F24, by the names their caps carry.
constexpr NamedKey kNamedKeys[] = {
    {"Space", kSpace},   {"Enter", 0x0D},       {"Tab", 0x09},    {"Esc", 0x1B},    {"Escape", 0x1B},
    {"Backspace", 0x08}, {"Insert", 0x2D},      {"Ins", 0x2D},    {"Delete", 0x2E}, {"Del", 0x2E},
    {"Home", 0x24},      {"End", 0x23},         {"PageUp", 0x21}, {"PgUp", 0x21},   {"PageDown", 0x22},
    {"PgDn", 0x22},      {"Left", 0x25},        {"Up", 0x26},     {"Right", 0x27},  {"Down", 0x28},
    {"Pause", 0x13},     {"PrintScreen", 0x2C},
};

// A blank part comes back empty and matches no name, so "Ctrl++M" is refused.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<unsigned> FunctionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || FoldCase(static_cast<unsigned char>(name[0])) != 'f')
        return std::nullopt;
    // At most two digits get here, so the number cannot exceed 99.
    int number = 0;
    for (const char c : name.substr(1)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    // The last test refuses a leading zero: "F5" is a key, "F05" is not.
    if (number < 1 || number > kFunctionKeys || name[1] == '0')
        return std::nullopt;
    // F12 gives 0x70 + 11 = 0x7B.
    return kF1 + static_cast<unsigned>(number - 1);
}

std::optional<unsigned> KeyCode(std::string_view name) {
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        if (c >= '0' && c <= '9')
            return c;
        // Both cases of a letter end as its capital, so "m" and "M" both give 0x4D.
        const unsigned char letter = FoldCase(c);
        if (letter >= 'a' && letter <= 'z')
            return static_cast<unsigned>(letter - 'a' + 'A');
        return std::nullopt;
    }
    if (const auto function = FunctionKey(name))
        return function;
    for (const NamedKey& named : kNamedKeys)
        if (EqualsIgnoreCase(name, named.name))
            return named.code;
    return std::nullopt;
}

std::optional<unsigned> ModifierBit(std::string_view name) {
    for (const NamedKey& modifier : kModifiers)
        if (EqualsIgnoreCase(name, modifier.name))
            return modifier.code;
    return std::nullopt;
}

} // namespace

std::optional<Hotkey> ParseHotkey(std::string_view text) {
    Hotkey hotkey;
    bool haveKey = false;
    for (std::size_t start = 0;;) {
        const auto plus = text.find('+', start);
        // Without a further "+" the length is huge and substr cuts it at the end of the text.
        // After a trailing "+" start equals the size, which substr still accepts, giving an empty
        // part.
        const std::string_view part = Trimmed(text.substr(start, plus - start));
        if (const auto bit = ModifierBit(part)) {
            // Synonyms share a bit, so "Ctrl+Control+M" counts as a repeat.
            if (hotkey.modifiers & *bit)
                return std::nullopt;
            hotkey.modifiers |= *bit;
        } else if (const auto key = KeyCode(part); key && !haveKey) {
            hotkey.key = *key;
            haveKey = true;
        } else {
            // A second key ends here too, as in "A+B".
            return std::nullopt;
        }
        if (plus == std::string_view::npos)
            break;
        start = plus + 1;
    }
    if (!haveKey)
        return std::nullopt;
    return hotkey;
}

bool IsTakenBySystem(const Hotkey& hotkey) {
    // The modifiers must match exactly: Ctrl+Alt+Space is not taken.
    return hotkey.key == kSpace && hotkey.modifiers == kHotkeyAlt;
}

} // namespace kv
