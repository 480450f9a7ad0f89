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

#include "ui/button.h"
#include "ui/label.h"
#include "ui/popup_menu.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"
#include "window/main_window.h"

#include <array>

namespace kv {

class TForm1 : public MenuWindow {
public:
    // Becomes the application's main form: closing it ends the program.
    TForm1(ui::Application& application, const ui::SystemServices& services,
           EnvLookup environment = ProcessEnvironment);

    void FormCreate();
    void FormShow();
    void FormHide();
    void FormClose(ui::CloseAction& action);
    void tmrTimeTimer();
    void tmrUpdateTimer();
    void CoolTrayIcon1Click() { CoolTrayIcon1.showFromTray(); }
    void btnVClick();
    void N1Click() { tv1DblClick(); }

    // The column of pnlRight, top to bottom.
    ui::Button btnLoad;
    ui::Button btnExpandAll;
    ui::Button btnCollapseAll;
    ui::Button btnSave2;
    ui::Button btnSaveIco;
    ui::Button btnChange;
    ui::Button btnAdd;
    ui::Button btnaddChild;
    ui::Button btnDelete;
    ui::Button btnSave;
    ui::Button btnLoad2;
    ui::Button btnUp;
    ui::Button btnLeft;
    ui::Button btnRight;
    ui::Button btnV;
    ui::Button btnDown;
    ui::Label lblTime;
    ui::Button btnAbout;

    ui::Timer tmrUpdate;
    ui::Timer tmrTime;
    ui::TrayIcon CoolTrayIcon1;
    ui::PopupMenu pm1;

    // The buttons that setup mode shows, in the order in which it switches them.
    const std::array<ui::Button*, 12> setupButtons;

protected:
    std::string menuFilePath() const override;
    std::string proposedMenuFileName() const override;
    void launchSucceeded() override;
    std::unique_ptr<TAboutBox> createAboutBox() override;

private:
    void layOut();
    MenuButtons menuButtons();
    void bindEvents();
};

} // namespace kv
