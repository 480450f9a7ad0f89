// The key of "start.ini" that brings the launcher up from anywhere.

#include "core/cp1251.h"
#include "launcher_rig.h"
#include "sys/global_hotkeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kv::test {
namespace {

// The system's registry of hotkeys: some keys held by other programs, and the presses of the
// keys that the launcher holds.
class FakeHotkeys : public sys::GlobalHotkeys {
public:
    bool claim(const Hotkey& hotkey, std::function<void()> pressed) override {
        // A refused claim is recorded too, so a test can tell a key that was asked for and denied
        // from one that was not asked for.
        claims.push_back(hotkey);
        if (heldElsewhere)
            return false;
        // Kept only on success: after a refusal press() finds no callback and does nothing.
        pressed_ = std::move(pressed);
        return true;
    }
    void press() const {
        if (pressed_)
            pressed_();
    }

    bool heldElsewhere = false;
    std::vector<Hotkey> claims;

private:
    std::function<void()> pressed_;
};

// The settings, the menu, the program and the refusal flag are set before FormCreate, because the
// key is claimed during that call.
struct HotkeyLauncher : ProgramRig {
    explicit HotkeyLauncher(const std::string& settingsLine, bool heldElsewhere = false) {
        disk.files["C:\\kvilon\\start.ini"] = "[main]\r\nMenuPath=C:\\menu\r\n" + settingsLine;
        writeMenu({{"Mail", "C:\\mail.exe"}});
        disk.files["C:\\mail.exe"] = ProgramFile("mail");
        hotkeys.heldElsewhere = heldElsewhere;
        form.FormCreate();
    }
    // Declared before the form that gets its address, so it is built first and destroyed after the
    // form.
    FakeHotkeys hotkeys;
    TForm1 form{app, services(), lookup(), &hotkeys};
};

TEST(LauncherHotkey, IsAskedOfTheSystemOnceAndAKeyThatCannotBeHadIsSaidOnce) {
    const struct {
        const char* name;
        std::string line;
        bool heldElsewhere;
        // What the launcher asks the system for. It stays empty for Alt+Space and for a name that
        // is not recognised: both are turned down with a message before any claim.
        std::vector<Hotkey> claims;
        std::vector<std::string> messages;
    } cases[] = {
        {"no key", "", false, {}, {}},
        {"an empty key", "Hotkey=\r\n", false, {}, {}},
        {"a free key", "Hotkey=Ctrl+Alt+M\r\n", false, {{kHotkeyCtrl | kHotkeyAlt, 'M'}}, {}},
        {"held by another program",
         "Hotkey=Ctrl+Alt+M\r\n",
         true,
         {{kHotkeyCtrl | kHotkeyAlt, 'M'}},
         {Cp("Клавиша вызова Ctrl+Alt+M уже занята другой программой"_cp)}},
        {"Alt+Space", "Hotkey=alt+space\r\n", false, {}, {Cp("Клавиша вызова alt+space занята системой"_cp)}},
        {"no such key", "Hotkey=Ctrl+Menu\r\n", false, {}, {Cp("Клавиша вызова Ctrl+Menu не распознана"_cp)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HotkeyLauncher l(c.line, c.heldElsewhere);
        EXPECT_EQ(l.hotkeys.claims, c.claims);
        EXPECT_EQ(l.host.texts(), c.messages);
        // The launcher goes on, and refreshes ask again for nothing.
        EXPECT_EQ(Shape(l.form.tv1.tree()), "Mail");
        l.form.btnLoad.click();
        l.form.tmrUpdate.fire();
        // Still the count from the start: a second claim by either refresh would make it larger.
        EXPECT_EQ(l.hotkeys.claims.size(), c.claims.size());
        EXPECT_EQ(l.host.texts(), c.messages);
    }
}

TEST(LauncherHotkey, BringsTheWindowUpWithTheTreeAtTheKeyboardAndHidesItWhenInFront) {
    HotkeyLauncher l("Hotkey=Ctrl+Alt+M\r\n");
    // Every round ends with the window shown, which the next one needs in order to hide it. In the
    // third round the key itself does the hiding, so two presses in a row hide and show.
    for (const auto& hide : std::vector<std::function<void()>>{
             [&] { l.form.close(); }, [&] { l.form.CoolTrayIcon1.hideToTray(); }, [&] { l.hotkeys.press(); }}) {
        hide();
        ASSERT_FALSE(l.form.visible());
        EXPECT_FALSE(l.form.tmrTime.active());
        l.hotkeys.press();
        EXPECT_TRUE(l.form.visible());
        EXPECT_TRUE(l.form.tmrTime.active());
        EXPECT_EQ(l.form.activeControl(), &l.form.tv1);
    }
    // In setup mode as well.
    l.form.btnV.click();
    // The last round left the window visible, so this press hides it and the next one shows it.
    l.hotkeys.press();
    EXPECT_FALSE(l.form.visible());
    l.hotkeys.press();
    EXPECT_TRUE(l.form.visible());
    EXPECT_FALSE(l.app.terminated());
}

} // namespace
} // namespace kv::test
