// The launcher's key combination as "start.ini" writes it.

#include "core/hotkey.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kv {
namespace {

// Function keys run on from F1 at 0x70, so F12 is 0x70 + 11 = 0x7B and F24 is 0x70 + 23 = 0x87.
// Letters come back as capitals, modifiers may stand in either order, and F9 shows that none is
// needed.
TEST(ParseHotkey, ReadsModifiersAndOneKeyInAnyCase) {
    const struct {
        std::string text;
        unsigned modifiers;
        unsigned key;
    } cases[] = {
        {"Ctrl+Alt+M", kHotkeyCtrl | kHotkeyAlt, 'M'},
        {"alt+ctrl+m", kHotkeyCtrl | kHotkeyAlt, 'M'},
        {" Shift + Win + 7 ", kHotkeyShift | kHotkeyWin, '7'},
        {"Control+F1", kHotkeyCtrl, 0x70},
        {"Ctrl+f12", kHotkeyCtrl, 0x7B},
        {"Win+F24", kHotkeyWin, 0x87},
        {"F9", 0, 0x78},
        {"Ctrl+Space", kHotkeyCtrl, 0x20},
        {"Ctrl+Shift+PageDown", kHotkeyCtrl | kHotkeyShift, 0x22},
        {"ALT+HOME", kHotkeyAlt, 0x24},
        {"Ctrl+Alt+Del", kHotkeyCtrl | kHotkeyAlt, 0x2E},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Hotkey> hotkey = ParseHotkey(c.text);
        // Ends the test at the first text that fails to parse, since the next two lines
        // dereference the optional.
        ASSERT_TRUE(hotkey.has_value());
        EXPECT_EQ(hotkey->modifiers, c.modifiers);
        EXPECT_EQ(hotkey->key, c.key);
    }
}

// Nothing is repaired or ignored: a repeated modifier, a second key and a leading zero as in F01
// each refuse the whole text.
TEST(ParseHotkey, RefusesWhatNamesNoSingleKey) {
    for (const std::string text : {"", "Ctrl+Alt", "Ctrl+", "+M", "Ctrl+Ctrl+M", "Ctrl+M+N", "Ctrl+MM", "Ctrl+F0",
                                   "Ctrl+F25", "Ctrl+F01", "Hyper+M", "Ctrl Alt M", "Ctrl++"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseHotkey(text).has_value());
    }
}

TEST(IsTakenBySystem, IsAltSpaceAlone) {
    EXPECT_TRUE(IsTakenBySystem(*ParseHotkey("Alt+Space")));
    EXPECT_TRUE(IsTakenBySystem(*ParseHotkey("space+ALT")));
    // Alt has to be the only modifier: with Ctrl added, the same key is free again.
    EXPECT_FALSE(IsTakenBySystem(*ParseHotkey("Ctrl+Alt+Space")));
    EXPECT_FALSE(IsTakenBySystem(*ParseHotkey("Alt+M")));
    EXPECT_FALSE(IsTakenBySystem(*ParseHotkey("Ctrl+Space")));
}

} // namespace
} // namespace kv
