#pragma once
// The configurator's main window: the whole menu for editing, with the update interval and the
// application icon that the menu file keeps, the buttons and the tree's popup menu of the editing
// commands, and the switch to test mode, which shows the menu as a user of this computer sees it.
//
// A main routine creates it once the application is titled, gives it its peers and runs its
// creation handler:
//     kv::TForm1 form(app, services);
//     app.host().realize(form);
//     form.FormCreate();
//     app.run();

#include "hidden_items_view.h"
#include "identity_in_view.h"
#include "show_as.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/popup_menu.h"
#include "why_hidden.h"
#include "window/main_window.h"
#include "window/menu_program.h"

namespace kv {

// The identity that the window's walks ask, made before the window that is handed it.
struct IdentityInViewHolder {
    explicit IdentityInViewHolder(sys::IdentityService& own) : identityInView(own) {}
    IdentityInView identityInView;
};

class TForm1 : private IdentityInViewHolder, public MenuWindow, private MenuProgram {
public:
    // Becomes the application's main form: closing it ends the program.
    TForm1(ui::Application& application, const sys::SystemServices& services,
           EnvLookup environment = ProcessEnvironment);

    void FormCreate();
    // Setup mode saves the menu and goes to test mode; test mode goes back. Both end with a
    // refresh in the new mode.
    void btnGoClick();
    // Collapses or expands the whole tree, alternately; the first press collapses. Stands in for
    // the launcher's plain expand of the base window.
    void btnExpandAllClick();
    // A right-button press makes the node under the pointer current, so that the popup menu acts
    // on it.
    void tv1MouseDown(ui::MouseButton button, int x, int y);
    // "Проверить меню": the findings of the menu file's check in a message box.
    void CheckMenuClick();

    // The top strip, besides the labels, the gauge and btnLoad of the base window.
    ui::Label lbl3;
    ui::Edit edtUpdInter;
    ui::Label lbl7;
    ui::Edit edtIco;

    ui::Button btnExpandAll;

    // Heads the column of pnlRight, above the shared buttons.
    ui::Button btnGo;

    ui::PopupMenu pm1;

    // True when the next press of btnExpandAll expands the tree.
    bool ExpandAllNext = false;

    // "Почему скрыт?" of the popup menu.
    WhyHidden whyHidden;
    // "Показать скрытые" of the popup menu, offered in test mode.
    HiddenItemsView hiddenItems;
    // "Показать как…" of the popup menu, offered in test mode.
    ShowAs showAs;

private:
    std::string menuFilePath() const override;
    void readGlobals(const IniImage& menu) override;
    void writeGlobals(IniImage& menu) override;
    std::string proposedMenuFileName() const override;
    void launchSucceeded() override {}
    std::unique_ptr<TAboutBox> createAboutBox() override;

    void layOut();
    void bindEvents();
    void showMode();
    void ShowHiddenClick();
    // "Показать скрытые" and "Показать как…" in pm1.
    ui::PopupMenu::ItemId showHiddenItem_{};
    ui::PopupMenu::ItemId showAsItem_{};
    // The icon file named in edtIco becomes the application's icon; when it is missing or
    // unusable the icon stays as it was.
    void loadApplicationIcon();
};

} // namespace kv
