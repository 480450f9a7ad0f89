#pragma once
// What the main windows of both programs share: the tree with its pictures, the status line,
// the gauge, the user and computer labels, the settings, and the operations behind the buttons
// that both carry. Each program's TForm1 derives from it, lays out its own buttons and fills in
// the few places where the programs differ.

#include "about_box.h"
#include "core/environment.h"
#include "core/ini_image.h"
#include "core/settings.h"
#include "legacy_list.h"
#include "menu_editing.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/status_bar.h"
#include "ui/system_services.h"
#include "ui/tree_view.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The low half of the shell's answer to the last launch that got one. One per program: both
// programs have a single main window.
extern std::uint16_t LaunchResult;

// The buttons that both programs carry under the same names and with the same commands; each
// program places them in its own panels.
struct MenuButtons {
    ui::Button& btnLoad;
    ui::Button& btnSave2;
    ui::Button& btnSaveIco;
    ui::Button& btnChange;
    ui::Button& btnAdd;
    ui::Button& btnaddChild;
    ui::Button& btnDelete;
    ui::Button& btnSave;
    ui::Button& btnLoad2;
    ui::Button& btnUp;
    ui::Button& btnLeft;
    ui::Button& btnRight;
    ui::Button& btnDown;
    ui::Button& btnAbout;

    // The twelve that only setup mode shows, in the order in which it switches them.
    std::array<ui::Button*, 12> setupButtons() const {
        return {&btnChange, &btnAdd, &btnSave, &btnaddChild, &btnDelete, &btnLeft,
                &btnRight,  &btnUp,  &btnDown, &btnSaveIco,  &btnSave2,  &btnLoad2};
    }
};

class MenuWindow : public ui::Form {
public:
    // The launcher keeps its gauge in the button column, the configurator in the top strip.
    enum class GaugePlace { TopPanel, RightPanel };

    // `services` and `environment` outlive the window.
    MenuWindow(ui::Application& application, const ui::SystemServices& services, GaugePlace gaugePlace,
               EnvLookup environment = ProcessEnvironment);
    ~MenuWindow() override;

    // Refresh: reads the menu file into the tree again, prunes it outside setup mode and gives
    // it its icons. A refresh that would begin while the tree is locked is dropped.
    void Load2();
    // Empties the tree and its image list; the records go with their nodes.
    void ClearMenuTree();
    // Gives every node its picture, with progress in the status line and the gauge.
    void LoadIco();
    // Writes every node's picture into the icon folder. The tree is locked meanwhile.
    void btnSaveIcoClick();
    // Opens the selected item through the shell and reports the outcome.
    void tv1DblClick();
    // Shows the command and parameters of the node that became current.
    void tv1Change(MenuNode* node);
    // Saves the tree into the menu file that the user confirms in dlgSave1.
    void Save2();
    void btnAboutClick();
    void btnExpandAllClick() { tv1.tree().expandAll(); }
    void btnCollapseAllClick() { tv1.tree().collapseAll(); }

    // True while a refresh or the icon saving runs: nothing may change, clear or reload the
    // tree then, since both walk it while message boxes or waiting messages may run commands.
    bool treeLocked() const { return refreshing_ || savingIcons_; }

    const std::string& MenuPath() const { return settings_.MenuPath; }
    const std::string& MenuFileName() const { return settings_.MenuFileName; }

    ui::Panel pnlTop;
    ui::Panel pnlCenter;
    ui::Panel pnlRight;
    ui::Label lblComp;
    ui::Label lblUser;
    ui::TreeView tv1;
    ui::StatusBar stat1;
    ui::Gauge g1;
    std::unique_ptr<ui::ImageList> il1;
    ui::FileDialog dlgSave1;
    ui::FileDialog dlgOpen1;
    bool SetupMode = false;
    // Finds this form's real window, which owns what the shell shows during a launch. The main
    // routine sets it with its host; a headless run leaves it empty and launches without owner.
    std::function<ui::WindowHandle()> windowHandle;

    MenuEditing editing;
    LegacyList legacyList;

protected:
    // Binds the shared buttons to their commands.
    void bindMenuButtons(const MenuButtons& buttons);

    // The steps of the window's creation: the labels, then the settings, the first showing and
    // the first refresh, whose errors are dropped silently: the window stays with what it got.
    void CreateWindowContent(std::string_view defaultMenuFileName);

    const ui::SystemServices& services() const { return services_; }

    // Places the computer label, in bold red, and the user label, in bold blue and as wide as
    // its text.
    void placeUserLabels(const ui::Rect& compBounds, const ui::Rect& userBounds);
    // The caption and the setup buttons of the mode that SetupMode names.
    void showSetupMode(const std::array<ui::Button*, 12>& setupButtons);

    // Where the program's menu file lies.
    virtual std::string menuFilePath() const = 0;
    // What the program reads from, and writes into, the menu file's GLOBAL section.
    virtual void readGlobals(const IniImage& /*menu*/) {}
    virtual void writeGlobals(IniImage& /*menu*/) {}
    // The file name that the save dialog of the menu file proposes.
    virtual std::string proposedMenuFileName() const = 0;
    // What the program does once the shell accepted a launch.
    virtual void launchSucceeded() = 0;
    // The program's About box, to be shown once.
    virtual std::unique_ptr<TAboutBox> createAboutBox() = 0;

private:
    // The menu file in memory, or none when it cannot be reached or read (the status line or a
    // message says so, and the tree stays as it was).
    std::optional<IniImage> openMenuFile(const std::string& path);
    bool pictureOf(const MenuNode& node, const std::string& iconFolder, std::string& path, ui::Icon& working);

    ui::SystemServices services_;
    EnvLookup environment_;
    Settings settings_;
    bool refreshing_ = false;
    bool savingIcons_ = false;
};

} // namespace kv
