#include "main_window.h"

#include <functional>
#include <utility>

#include "core/cp1251.h"
#include "core/menu_file.h"
#include "ui/dead_server_cache.h"

namespace kv {

MenuWindow::MenuWindow(ui::Application& application, const ui::SystemServices& services, GaugePlace gaugePlace,
                       EnvLookup environment)
    : ui::Form(application, "Form1", "TForm1"), pnlTop(this, "pnlTop"), pnlCenter(this, "pnlCenter"),
      pnlRight(this, "pnlRight"), lblComp(&pnlTop, "lblComp"), lblUser(&pnlTop, "lblUser"), tv1(&pnlCenter, "tv1"),
      stat1(&pnlCenter, "stat1"), g1(gaugePlace == GaugePlace::TopPanel ? &pnlTop : &pnlRight, "g1"),
      il1(services.icons.newImageList()), dlgSave1(application, ui::FileDialog::Kind::Save),
      dlgOpen1(application, ui::FileDialog::Kind::Open),
      editing(tv1, stat1, application, [this] { return treeLocked(); }),
      legacyList(
          tv1, stat1, application, services.files, settings_.MenuPath, dlgSave1, dlgOpen1, [this] { ClearMenuTree(); },
          [this] { LoadIco(); }, [this] { return treeLocked(); }),
      services_(services), environment_(std::move(environment)) {
    pnlTop.setAlign(ui::Align::Top);
    pnlRight.setAlign(ui::Align::Right);
    pnlCenter.setAlign(ui::Align::Client);
    tv1.setAlign(ui::Align::Client);
    stat1.setAlign(ui::Align::Bottom);
    tv1.setImages(il1.get());
    tv1.onDblClick = [this] { tv1DblClick(); };
    // A caption edited in place while the icon saving or a refresh walks the tree would change
    // the node under the walk: refused, whether the edit begins then or only ends then.
    tv1.onEditing = [this](MenuNode&, bool& allowEdit) { allowEdit = !treeLocked(); };
}

MenuWindow::~MenuWindow() = default;

void MenuWindow::CreateWindowContent(std::string_view defaultMenuFileName) {
    lblUser.setCaption(std::string("Пользователь: "_cp) + services_.system.userName());
    lblComp.setCaption(std::string("Компьютер: "_cp) + services_.system.computerName());
    try {
        ui::Application& app = application();
        settings_ =
            LoadSettings({services_.files, services_.system.executablePath(), defaultMenuFileName,
                          [&app](const std::string& text) { app.showMessage(text); }, [&app] { app.terminate(); }});
        show();
        paintNow();
        Load2();
    } catch (...) {
        // The window stays and works with whatever settings and tree it got so far.
    }
}

void MenuWindow::bindMenuButtons(const MenuButtons& b) {
    const std::pair<ui::Button&, std::function<void()>> clicks[] = {
        {b.btnLoad, [this] { Load2(); }},
        {b.btnSave2, [this] { Save2(); }},
        {b.btnSaveIco, [this] { btnSaveIcoClick(); }},
        {b.btnChange, [this] { editing.btnChangeClick(); }},
        {b.btnAdd, [this] { editing.btnAddClick(); }},
        {b.btnaddChild, [this] { editing.btnaddChildClick(); }},
        {b.btnDelete, [this] { editing.btnDeleteClick(); }},
        {b.btnSave, [this] { legacyList.Save(); }},
        {b.btnLoad2, [this] { legacyList.Load(); }},
        {b.btnUp, [this] { editing.btnUpClick(); }},
        {b.btnLeft, [this] { editing.btnLeftClick(); }},
        {b.btnRight, [this] { editing.btnRightClick(); }},
        {b.btnDown, [this] { editing.btnDownClick(); }},
        {b.btnAbout, [this] { btnAboutClick(); }},
    };
    for (const auto& [button, handler] : clicks)
        button.onClick = handler;
}

void MenuWindow::placeUserLabels(const ui::Rect& compBounds, const ui::Rect& userBounds) {
    lblComp.setBounds(compBounds);
    lblComp.setFont({0, true, ui::Color::Fixed(255, 0, 0)});
    lblUser.setBounds(userBounds);
    lblUser.setAutoSize(true);
    lblUser.setFont({0, true, ui::Color::Fixed(0, 0, 255)});
}

void MenuWindow::showSetupMode(const std::array<ui::Button*, 12>& setupButtons) {
    setCaption(SetupMode ? std::string("!!! Режим настройки !!"_cp) : std::string("КВИЛОН.Выберите программу"_cp));
    for (ui::Button* button : setupButtons)
        button->setVisible(SetupMode);
}

void MenuWindow::ClearMenuTree() {
    // The tree goes first, so that no node on screen is left pointing at a picture that is gone.
    tv1.tree().clear();
    il1->clear();
}

void MenuWindow::Save2() {
    dlgSave1.fileName = proposedMenuFileName();
    dlgSave1.initialDir = MenuPath();
    if (!dlgSave1.execute())
        return;
    // An explicit save gives every server another chance: a server that did not answer in the
    // last refresh would otherwise count as having no such file, and the save would write a new
    // file over the keys that the old one keeps.
    services_.files.reset();
    SaveMenuFile(services_.files, dlgSave1.fileName, tv1.tree(), [this](IniImage& menu) { writeGlobals(menu); });
}

void MenuWindow::btnAboutClick() {
    const std::unique_ptr<TAboutBox> box = createAboutBox();
    box->showModal();
}

} // namespace kv
