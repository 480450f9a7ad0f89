#pragma once
// What the main windows of both programs share: the tree with its pictures, the status line, the
// gauge, the user and computer labels, the settings, the fourteen buttons that both carry, and the
// parts of the window behind them. Each part is a class of its own (refresh, icon set, launch,
// menu saving, editing, legacy list) that sees the window through one MenuContext; the table of
// shared buttons in main_window.cpp gives each button its caption, the part that answers its
// click and whether only setup mode shows it. Each program's TForm1 derives from it, places the
// buttons among its own controls and answers MenuProgram where the programs differ. The parts
// are the window's own, made in main_window.cpp: a program reaches the few that its own controls
// call through the accessors below, a test through tests/common/window_parts.h.
//
// The controls keep the names that the menu's users and administrators have always met in the
// window's files and reports:
//   TForm1                each program's main window (launcher/form1.h, configurator/form1.h)
//   TMyRun                the record of one menu item: command, parameters, check path, condition
//   pnlTop, pnlRight,     the top strip, the button column and the centre that holds the tree
//   pnlCenter
//   tv1                   the menu tree; il1 its icons, one per item
//   stat1                 the status line under the tree
//   g1                    the gauge of the walks over the icons: reading them, saving them
//   lblComp, lblUser      the computer's and the user's name
//   btnLoad, Load2        "Обновить" and the refresh behind it, which reads the menu file
//   btnSave2, Save2       saving the menu file
//   btnSave, btnLoad2     writing and reading the older list form of the menu
//   btnUp, btnDown,       moving the selected item up, down, out of its group, into the one above
//   btnLeft, btnRight
//   pm1                   a popup menu: the launcher's window's, the configurator's tree's;
//                         N1 its item "Запустить" in the launcher
//   btnV                  the launcher's tiny button that switches setup mode
//   btnGo                 the configurator's switch between setup and test mode
//   tmrUpdate, tmrTime    the launcher's timers of the refresh and of the clock (lblTime)
//   CoolTrayIcon1         the launcher's icon in the notification area

#include "core/environment.h"
#include "tree_lock.h"
#include "ui/button.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Only named here: the parts are made and used in main_window.cpp and by those who include them.
namespace kv::sys {
class ImageList;
struct SystemServices;
} // namespace kv::sys

namespace kv::ui {
class Application;
} // namespace kv::ui

namespace kv {

class IconSet;
class Launch;
class LegacyList;
class MenuContext;
class MenuEditing;
class MenuProgram;
class MenuRefresh;
class MenuSave;
class TreeFilter;
class TreeKeys;
struct Settings;

namespace test {
struct WindowParts;
} // namespace test

class MenuWindow : public ui::Form {
public:
    // The launcher keeps its refresh button and its gauge in the button column, the configurator
    // in the top strip; every other shared button is in the column.
    enum class RefreshPlace { TopPanel, RightPanel };

    // `services` and `environment` outlive the window; so does `program`, which is the derived
    // TForm1 itself.
    MenuWindow(ui::Application& application, const sys::SystemServices& services, MenuProgram& program,
               RefreshPlace refreshPlace, EnvLookup environment = ProcessEnvironment);
    ~MenuWindow() override;

    void btnAboutClick();
    void btnExpandAllClick() { tv1.tree().expandAll(); }
    void btnCollapseAllClick() { tv1.tree().collapseAll(); }

    const std::string& MenuPath() const;
    const std::string& MenuFileName() const;
    const Settings& settings() const;
    bool LocalCopy() const;

    ui::Panel pnlTop;
    ui::Panel pnlCenter;
    ui::Panel pnlRight;
    ui::Label lblComp;
    ui::Label lblUser;
    ui::TreeView tv1;
    ui::StatusBar stat1;
    ui::Gauge g1;

    ui::Button btnLoad;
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
    ui::Button btnDown;
    ui::Button btnAbout;
    // The buttons that only setup mode shows, in the order in which it switches them.
    std::vector<ui::Button*> setupButtons();

    std::unique_ptr<sys::ImageList> il1;
    ui::FileDialog dlgSave1;
    ui::FileDialog dlgOpen1;
    bool SetupMode = false;
    // Held while a refresh runs, while the icon files are written and while the item editor is
    // open; keeps back the commands given meanwhile, or refuses them under the editor.
    TreeLock treeLock;

private:
    // The services, the settings, the context and the parts behind the buttons (main_window.cpp).
    struct Parts;
    const std::unique_ptr<Parts> parts_;

protected:
    // The steps of the window's creation: the labels, then the settings, the first showing and
    // the first refresh, whose errors are dropped silently: the window stays with what it got.
    void CreateWindowContent(std::string_view defaultMenuFileName);

    const sys::SystemServices& services() const;
    // For the parts that only one program has.
    MenuContext& context();

    // The parts that the programs call besides the shared buttons: the refresh for their own
    // switches of mode and timers, the launch for their selection and popup menus, the editing
    // for the configurator's popup menu, the saving for its switch to test mode, the filter that
    // the launcher drops when it hides.
    MenuRefresh& refresh();
    Launch& launch();
    MenuEditing& editing();
    MenuSave& menuSave();
    TreeFilter& filter();

    // The window's caption and design size, the smallest size it may take, and what both
    // programs' windows have alike: opened centred, in the 11-pixel font.
    void placeWindow(std::string_view caption, const ui::Rect& bounds, int minimumWidth, int minimumHeight);
    // Places the computer label, in bold red, and the user label, in bold blue and as wide as
    // its text.
    void placeUserLabels(const ui::Rect& compBounds, const ui::Rect& userBounds);

    // Where a program puts a button: a shared one takes its caption from the table of shared
    // buttons unless the program names its own; a program's own button always names one.
    struct ButtonPlace {
        ui::Button& button;
        ui::Rect bounds;
        std::string_view caption = {};
    };
    enum class SetupButtons { Hidden, Shown };
    // Gives the buttons of a panel their captions, places and visibility, and the order of the
    // table for the keyboard and for the windows: the shared buttons are made before each
    // program's own controls, so the order of making cannot give it. Controls that keep order 0
    // come before them. The buttons that only setup mode shows are shown as `setupButtons` says,
    // every other one is shown.
    void placeButtons(SetupButtons setupButtons, std::initializer_list<ButtonPlace> places);

    // The caption and the setup buttons of the mode that SetupMode names; a switch of mode starts
    // without a filter, so that setup mode edits and saves the whole menu.
    void showSetupMode();

private:
    struct SharedButton;
    static const SharedButton kSharedButtons[];

    // The tests and benchmarks that call a part directly, past the buttons' error barrier.
    friend struct test::WindowParts;
    IconSet& iconSet();
    LegacyList& legacyList();

    MenuProgram& program_;
};

} // namespace kv
