#pragma once
// The launcher's main window: the menu tree with the user and computer labels, a clock, the
// column of buttons and the tray icon. Closing or minimising it only hides it to the tray; only
// in setup mode, switched by the tiny button btnV, can it end the program.
//
// A main routine creates it once the application is titled, gives it its peers and runs its
// creation handler:
//     kv::TForm1 form(app, services);
//     app.host().realize(form);
//     form.FormCreate();
//     app.run();

#include "core/menu_file_events.h"
#include "sys/event_log.h"
#include "sys/global_hotkeys.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/popup_menu.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"
#include "window/main_window.h"
#include "window/menu_copy.h"
#include "window/menu_program.h"

#include <optional>

namespace kv {

class TForm1 : public MenuWindow, private MenuProgram {
public:
    // Becomes the application's main form: closing it ends the program. Without `hotkeys` the
    // key of "start.ini" is not asked for. The last good copy of the menu is kept in
    // `localFolder`, which outlives the window; none keeps no copy. What the refreshes find of
    // the menu file is written to `eventLog` as it changes; none writes nothing.
    TForm1(ui::Application& application, const sys::SystemServices& services,
           EnvLookup environment = ProcessEnvironment, sys::GlobalHotkeys* hotkeys = nullptr,
           sys::LocalFolder* localFolder = nullptr, sys::EventLog* eventLog = nullptr);

    void FormCreate();
    void FormShow();
    void FormHide();
    void FormClose(ui::CloseAction& action);
    void tmrTimeTimer();
    void tmrUpdateTimer();
    void CoolTrayIcon1Click() { CoolTrayIcon1.showFromTray(); }
    void btnVClick();
    void N1Click();
    // The key of "start.ini": brings the window up and in front with the tree at the keyboard,
    // or hides it to the tray when it is in front already.
    void HotkeyPressed();

    // The launcher's own controls in the column of pnlRight, among the shared buttons.
    ui::Button btnExpandAll;
    ui::Button btnCollapseAll;
    ui::Button btnV;
    ui::Label lblTime;

    ui::Timer tmrUpdate;
    ui::Timer tmrTime;
    ui::TrayIcon CoolTrayIcon1;
    ui::PopupMenu pm1;

private:
    std::string menuFilePath() const override;
    std::string proposedMenuFileName() const override;
    void launchSucceeded() override;
    std::unique_ptr<TAboutBox> createAboutBox() override;
    // Esc with no filter: as a close, outside setup mode.
    void escapePressed() override;
    MenuCopyKeeper* menuCopy() override { return copy_ && LocalCopy() ? &*copy_ : nullptr; }

    void layOut();
    void bindEvents();
    void hideToTray();
    void reportMenuFile(const MenuFileOutcome& outcome);

    sys::GlobalHotkeys* hotkeys_;
    std::optional<MenuCopyKeeper> copy_;
    sys::EventLog* eventLog_;
    MenuFileEvents menuFileEvents_;
};

} // namespace kv
