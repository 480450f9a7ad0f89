#include "main_window.h"

#include "about_box.h"
#include "core/cp1251.h"
#include "core/settings.h"
#include "icon_set.h"
#include "icon_size.h"
#include "launch.h"
#include "legacy_list.h"
#include "menu_context.h"
#include "menu_editing.h"
#include "menu_program.h"
#include "menu_save.h"
#include "refresh.h"
#include "sys/dead_server_cache.h"
#include "sys/system_services.h"
#include "tree_filter.h"
#include "tree_keys.h"
#include "ui/application.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kv {

struct MenuWindow::SharedButton {
    ui::Button MenuWindow::*button;
    std::string_view caption;
    void (*click)(MenuWindow&);
    bool setupOnly;
};

// Every button that both programs carry: first those that only setup mode shows, in the order in
// which it switches them. The launcher names its shorter caption of "Сохранить настройку" itself.
const MenuWindow::SharedButton MenuWindow::kSharedButtons[] = {
    {&MenuWindow::btnChange, "Изменить"_cp, [](MenuWindow& w) { w.editing().btnChangeClick(); }, true},
    {&MenuWindow::btnAdd, "Добавить"_cp, [](MenuWindow& w) { w.editing().btnAddClick(); }, true},
    {&MenuWindow::btnSave, "Сохр. (стар)"_cp, [](MenuWindow& w) { w.legacyList().Save(); }, true},
    {&MenuWindow::btnaddChild, "Добав.влож"_cp, [](MenuWindow& w) { w.editing().btnaddChildClick(); }, true},
    {&MenuWindow::btnDelete, "Удалить"_cp, [](MenuWindow& w) { w.editing().btnDeleteClick(); }, true},
    {&MenuWindow::btnLeft, "<", [](MenuWindow& w) { w.editing().btnLeftClick(); }, true},
    {&MenuWindow::btnRight, ">", [](MenuWindow& w) { w.editing().btnRightClick(); }, true},
    {&MenuWindow::btnUp, "^", [](MenuWindow& w) { w.editing().btnUpClick(); }, true},
    {&MenuWindow::btnDown, "_", [](MenuWindow& w) { w.editing().btnDownClick(); }, true},
    {&MenuWindow::btnSaveIco, "Сохранить иконки"_cp, [](MenuWindow& w) { w.iconSet().btnSaveIcoClick(); }, true},
    {&MenuWindow::btnSave2, "Сохранить настройку"_cp, [](MenuWindow& w) { w.menuSave().Save2(); }, true},
    {&MenuWindow::btnLoad2, "Читать (стар)"_cp, [](MenuWindow& w) { w.legacyList().Load(); }, true},
    {&MenuWindow::btnLoad, "Обновить"_cp, [](MenuWindow& w) { w.refresh().Load2(); }, false},
    {&MenuWindow::btnAbout, "О программе"_cp, [](MenuWindow& w) { w.btnAboutClick(); }, false},
};

struct MenuWindow::Parts {
    Parts(MenuWindow& window, const sys::SystemServices& systemServices, MenuProgram& program, EnvLookup lookup)
        : services(systemServices), environment(std::move(lookup)),
          context(window.application(), services, environment, settings, window.SetupMode, window.tv1, *window.il1,
                  window.stat1, window.g1, window.dlgSave1, window.dlgOpen1, window.treeLock),
          filter(window.tv1, window.stat1), iconSet(context), refresh(context, program, iconSet, filter),
          launch(context, program), menuSave(context, program), editing(context), legacyList(context, refresh),
          keys(context, program, filter, window.btnLoad) {}

    sys::SystemServices services;
    EnvLookup environment;
    Settings settings;
    MenuContext context;
    // The parts behind the buttons, each of one job; they come after the context that they see,
    // the filter before the refresh that keeps it over each new menu.
    TreeFilter filter;
    IconSet iconSet;
    MenuRefresh refresh;
    Launch launch;
    MenuSave menuSave;
    MenuEditing editing;
    LegacyList legacyList;
    TreeKeys keys;
};

MenuWindow::MenuWindow(ui::Application& application, const sys::SystemServices& services, MenuProgram& program,
                       RefreshPlace refreshPlace, EnvLookup environment)
    : ui::Form(application, "Form1", "TForm1"), pnlTop(this, "pnlTop"), pnlCenter(this, "pnlCenter"),
      pnlRight(this, "pnlRight"), lblComp(&pnlTop, "lblComp"), lblUser(&pnlTop, "lblUser"), tv1(&pnlCenter, "tv1"),
      stat1(&pnlCenter, "stat1"), g1(refreshPlace == RefreshPlace::TopPanel ? &pnlTop : &pnlRight, "g1"),
      btnLoad(g1.parent(), "btnLoad"), btnSave2(&pnlRight, "btnSave2"), btnSaveIco(&pnlRight, "btnSaveIco"),
      btnChange(&pnlRight, "btnChange"), btnAdd(&pnlRight, "btnAdd"), btnaddChild(&pnlRight, "btnaddChild"),
      btnDelete(&pnlRight, "btnDelete"), btnSave(&pnlRight, "btnSave"), btnLoad2(&pnlRight, "btnLoad2"),
      btnUp(&pnlRight, "btnUp"), btnLeft(&pnlRight, "btnLeft"), btnRight(&pnlRight, "btnRight"),
      btnDown(&pnlRight, "btnDown"), btnAbout(&pnlRight, "btnAbout"),
      il1(services.icons.newImageList(IconPixelsAt(application.host().dpi()))),
      dlgSave1(application, ui::FileDialog::Kind::Save), dlgOpen1(application, ui::FileDialog::Kind::Open),
      parts_(std::make_unique<Parts>(*this, services, program, std::move(environment))), program_(program) {
    pnlTop.setAlign(ui::Align::Top);
    pnlRight.setAlign(ui::Align::Right);
    pnlCenter.setAlign(ui::Align::Client);
    tv1.setAlign(ui::Align::Client);
    stat1.setAlign(ui::Align::Bottom);
    tv1.setImages(il1.get());
    // On a screen of another density the pictures are made anew at its size, from what they
    // were made of.
    onDpiChange = [this] { parts_->iconSet.setImageSize(IconPixelsAt(dpi())); };
    // The whole tree that a refresh read goes into the control as the refresh ends, item by item:
    // its messages run there as between its other steps. A program that ends meanwhile gives the
    // refresh up at its next call; the filling itself ends soon.
    tv1.whileShowingMany = [&waiter = parts_->services.files.waiter()] {
        try {
            waiter.letMessagesRunNowAndThen();
        } catch (const CallAbandoned&) {
        }
    };
    tv1.onDblClick = [this] { launch().tv1DblClick(); };
    tv1.onKeyDown = [this](ui::TreeKey key, bool& handled) { parts_->keys.tv1KeyDown(key, handled); };
    tv1.onKeyPress = [this](char character, bool& handled) { parts_->keys.tv1KeyPress(character, handled); };
    // A caption edited in place while the icon saving or a refresh walks the tree would change
    // the node under the walk: refused, whether the edit begins then or only ends then.
    tv1.onEditing = [this](MenuNode&, bool& allowEdit) { allowEdit = !treeLock.locked(); };

    for (const SharedButton& shared : kSharedButtons) {
        ui::Button& button = this->*shared.button;
        button.setCaption(std::string(shared.caption));
        button.onClick = [this, click = shared.click] { click(*this); };
    }
}

MenuWindow::~MenuWindow() = default;

const std::string& MenuWindow::MenuPath() const {
    return parts_->settings.MenuPath;
}

const std::string& MenuWindow::MenuFileName() const {
    return parts_->settings.MenuFileName;
}

const Settings& MenuWindow::settings() const {
    return parts_->settings;
}

bool MenuWindow::LocalCopy() const {
    return parts_->settings.LocalCopy;
}

const sys::SystemServices& MenuWindow::services() const {
    return parts_->services;
}

MenuContext& MenuWindow::context() {
    return parts_->context;
}

MenuRefresh& MenuWindow::refresh() {
    return parts_->refresh;
}

Launch& MenuWindow::launch() {
    return parts_->launch;
}

MenuEditing& MenuWindow::editing() {
    return parts_->editing;
}

MenuSave& MenuWindow::menuSave() {
    return parts_->menuSave;
}

TreeFilter& MenuWindow::filter() {
    return parts_->filter;
}

IconSet& MenuWindow::iconSet() {
    return parts_->iconSet;
}

LegacyList& MenuWindow::legacyList() {
    return parts_->legacyList;
}

void MenuWindow::CreateWindowContent(std::string_view defaultMenuFileName) {
    const sys::SystemServices& services = parts_->services;
    lblUser.setCaption(std::string("Пользователь: "_cp) + services.system.userName());
    lblComp.setCaption(std::string("Компьютер: "_cp) + services.system.computerName());
    try {
        ui::Application& app = application();
        parts_->settings = LoadSettings({services.files, services.system.executablePath(), defaultMenuFileName,
                                         [&app](const std::string& text) { app.showMessage(text); },
                                         [&app] { app.terminate(); }, sys::PoliciesIn(services.registry)});
        show();
        paintNow();
        refresh().Load2();
    } catch (...) {
        // The window stays and works with whatever settings and tree it got so far.
    }
}

void MenuWindow::placeWindow(std::string_view caption, const ui::Rect& bounds, int minimumWidth, int minimumHeight) {
    setCaption(std::string(caption));
    setBounds(bounds);
    setMinimumSize(minimumWidth, minimumHeight);
    setCentered(true);
    setFont({11});
}

void MenuWindow::placeUserLabels(const ui::Rect& compBounds, const ui::Rect& userBounds) {
    lblComp.setBounds(compBounds);
    lblComp.setFont({0, true, ui::Color::Fixed(255, 0, 0)});
    lblUser.setBounds(userBounds);
    lblUser.setAutoSize(true);
    lblUser.setFont({0, true, ui::Color::Fixed(0, 0, 255)});
}

std::vector<ui::Button*> MenuWindow::setupButtons() {
    std::vector<ui::Button*> buttons;
    for (const SharedButton& shared : kSharedButtons)
        if (shared.setupOnly)
            buttons.push_back(&(this->*shared.button));
    return buttons;
}

void MenuWindow::placeButtons(SetupButtons setupButtons, std::initializer_list<ButtonPlace> places) {
    int order = 0;
    for (const ButtonPlace& place : places) {
        const auto shared =
            std::find_if(std::begin(kSharedButtons), std::end(kSharedButtons),
                         [this, &place](const SharedButton& row) { return &(this->*row.button) == &place.button; });
        const bool setupOnly = shared != std::end(kSharedButtons) && shared->setupOnly;
        if (!place.caption.empty())
            place.button.setCaption(std::string(place.caption));
        place.button.setBounds(place.bounds);
        place.button.setVisible(!setupOnly || setupButtons == SetupButtons::Shown);
        place.button.setTabOrder(++order);
    }
}

void MenuWindow::showSetupMode() {
    filter().clear();
    setCaption(SetupMode ? std::string("!!! Режим настройки !!"_cp) : std::string("КВИЛОН.Выберите программу"_cp));
    for (ui::Button* button : setupButtons())
        button->setVisible(SetupMode);
}

void MenuWindow::btnAboutClick() {
    const std::unique_ptr<TAboutBox> box = program_.createAboutBox();
    box->ShowSettingSources(parts_->settings);
    box->showModal();
}

} // namespace kv
