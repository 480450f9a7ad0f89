#include "main_window.h"

#include "about_box.h"
#include "core/cp1251.h"
#include "icon_size.h"
#include "sys/dead_server_cache.h"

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
    {&MenuWindow::btnChange, "Изменить"_cp, [](MenuWindow& w) { w.editing.btnChangeClick(); }, true},
    {&MenuWindow::btnAdd, "Добавить"_cp, [](MenuWindow& w) { w.editing.btnAddClick(); }, true},
    {&MenuWindow::btnSave, "Сохр. (стар)"_cp, [](MenuWindow& w) { w.legacyList.Save(); }, true},
    {&MenuWindow::btnaddChild, "Добав.влож"_cp, [](MenuWindow& w) { w.editing.btnaddChildClick(); }, true},
    {&MenuWindow::btnDelete, "Удалить"_cp, [](MenuWindow& w) { w.editing.btnDeleteClick(); }, true},
    {&MenuWindow::btnLeft, "<", [](MenuWindow& w) { w.editing.btnLeftClick(); }, true},
    {&MenuWindow::btnRight, ">", [](MenuWindow& w) { w.editing.btnRightClick(); }, true},
    {&MenuWindow::btnUp, "^", [](MenuWindow& w) { w.editing.btnUpClick(); }, true},
    {&MenuWindow::btnDown, "_", [](MenuWindow& w) { w.editing.btnDownClick(); }, true},
    {&MenuWindow::btnSaveIco, "Сохранить иконки"_cp, [](MenuWindow& w) { w.iconSet.btnSaveIcoClick(); }, true},
    {&MenuWindow::btnSave2, "Сохранить настройку"_cp, [](MenuWindow& w) { w.menuSave.Save2(); }, true},
    {&MenuWindow::btnLoad2, "Читать (стар)"_cp, [](MenuWindow& w) { w.legacyList.Load(); }, true},
    {&MenuWindow::btnLoad, "Обновить"_cp, [](MenuWindow& w) { w.refresh.Load2(); }, false},
    {&MenuWindow::btnAbout, "О программе"_cp, [](MenuWindow& w) { w.btnAboutClick(); }, false},
};

MenuWindow::MenuWindow(ui::Application& application, const ui::SystemServices& services, MenuProgram& program,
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
      services_(services), environment_(std::move(environment)),
      context_(application, services_, environment_, settings_, SetupMode, tv1, *il1, stat1, g1, dlgSave1, dlgOpen1,
               treeLock),
      filter(tv1, stat1), iconSet(context_), refresh(context_, program, iconSet, filter), launch(context_, program),
      menuSave(context_, program), editing(context_), legacyList(context_, refresh),
      keys(context_, program, filter, btnLoad), program_(program) {
    pnlTop.setAlign(ui::Align::Top);
    pnlRight.setAlign(ui::Align::Right);
    pnlCenter.setAlign(ui::Align::Client);
    tv1.setAlign(ui::Align::Client);
    stat1.setAlign(ui::Align::Bottom);
    tv1.setImages(il1.get());
    // On a screen of another density the pictures are made anew at its size, from what they
    // were made of.
    onDpiChange = [this] { iconSet.setImageSize(IconPixelsAt(dpi())); };
    // The whole tree that a refresh read goes into the control as the refresh ends, item by item:
    // its messages run there as between its other steps. A program that ends meanwhile gives the
    // refresh up at its next call; the filling itself ends soon.
    tv1.whileShowingMany = [&waiter = services_.files.waiter()] {
        try {
            waiter.letMessagesRunNowAndThen();
        } catch (const CallAbandoned&) {
        }
    };
    tv1.onDblClick = [this] { launch.tv1DblClick(); };
    tv1.onKeyDown = [this](ui::TreeKey key, bool& handled) { keys.tv1KeyDown(key, handled); };
    tv1.onKeyPress = [this](char character, bool& handled) { keys.tv1KeyPress(character, handled); };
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

void MenuWindow::CreateWindowContent(std::string_view defaultMenuFileName) {
    lblUser.setCaption(std::string("Пользователь: "_cp) + services_.system.userName());
    lblComp.setCaption(std::string("Компьютер: "_cp) + services_.system.computerName());
    try {
        ui::Application& app = application();
        settings_ = LoadSettings({services_.files, services_.system.executablePath(), defaultMenuFileName,
                                  [&app](const std::string& text) { app.showMessage(text); },
                                  [&app] { app.terminate(); }, ui::PoliciesIn(services_.registry)});
        show();
        paintNow();
        refresh.Load2();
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
    filter.clear();
    setCaption(SetupMode ? std::string("!!! Режим настройки !!"_cp) : std::string("КВИЛОН.Выберите программу"_cp));
    for (ui::Button* button : setupButtons())
        button->setVisible(SetupMode);
}

void MenuWindow::btnAboutClick() {
    const std::unique_ptr<TAboutBox> box = program_.createAboutBox();
    box->ShowSettingSources(settings_);
    box->showModal();
}

} // namespace kv
