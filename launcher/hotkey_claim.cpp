/*
 * Turns the hotkey's text into a claim on the system, or into one message naming the text and the
 * first check that failed.
 */
#include "hotkey_claim.h"

#include "core/cp1251.h"
#include "core/hotkey.h"

#include <optional>
#include <utility>

namespace kv {

void ClaimHotkey(const std::string& text, sys::GlobalHotkeys& hotkeys, ui::Application& application,
                 std::function<void()> pressed) {
    if (text.empty())
        return;
    const std::string named = std::string("Клавиша вызова "_cp) + text;
    const std::optional<Hotkey> hotkey = ParseHotkey(text);
    // The order matters: `*hotkey` is read only once parsing succeeded, and `pressed` is moved
    // only into the final claim.
    if (!hotkey)
        application.showMessage(named + std::string(" не распознана"_cp));
    else if (IsTakenBySystem(*hotkey))
        application.showMessage(named + std::string(" занята системой"_cp));
    else if (!hotkeys.claim(*hotkey, std::move(pressed)))
        application.showMessage(named + std::string(" уже занята другой программой"_cp));
}

} // namespace kv
