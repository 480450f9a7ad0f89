#include "form1.h"

#include "core/cp1251.h"
#include "core/errors.h"
#include "core/integer_text.h"
#include "core/menu_keys.h"
#include "menu_file_check.h"
#include "off_window.h"
#include "sys/dead_server_cache.h"
#include "sys/system_services.h"
#include "window/about_box.h"
#include "window/launch.h"
#include "window/menu_editing.h"
#include "window/menu_save.h"
#include "window/refresh.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace kv {
namespace {

constexpr std::int32_t kDefaultUpdateInterval = 10;
constexpr std::string_view kDefaultIcoName = "kvilon.ico";
// The application icon serves the taskbar, whose icons are this large; captions scale it down.
constexpr int kApplicationIconPixels = 32;

// The services with the identity in view in place of the system's own.
sys::SystemServices WithIdentity(const sys::SystemServices& services, sys::IdentityService& identity) {
    sys::SystemServices changed{services.files,    services.shell,    services.icons, services.system,
                                services.versions, services.registry, identity};
    return changed;
}

} // namespace

TForm1::TForm1(ui::Application& application, const sys::SystemServices& services, EnvLookup environment)
    : IdentityInViewHolder(services.identity), MenuWindow(application, WithIdentity(services, identityInView), *this,
                                                          RefreshPlace::TopPanel, std::move(environment)),
      lbl3(&pnlTop, "lbl3"), edtUpdInter(&pnlTop, "edtUpdInter"), lbl7(&pnlTop, "lbl7"), edtIco(&pnlTop, "edtIco"),
      btnExpandAll(&pnlCenter, "btnExpandAll"), btnGo(&pnlRight, "btnGo"), pm1(this, "pm1"),
      whyHidden(context(), identityInView), hiddenItems(tv1, refresh()), showAs(context(), identityInView, refresh()) {
    application.setMainForm(*this);
    layOut();
    bindEvents();
}

void TForm1::layOut() {
    placeWindow("КВИЛОН. Конфигуратор"_cp, {0, 0, 533, 637}, 541, 580);

    pnlTop.setBounds({0, 0, 533, 49});
    btnLoad.setBounds({3, 1, 72, 16});
    g1.setBounds({3, 16, 72, 17});
    placeUserLabels({81, 1, 192, 16}, {81, 16, 0, 16});
    const std::pair<ui::Label&, std::string_view> fieldCaptions[] = {
        {lbl3, "Интервал обновления:"_cp},
        {lbl7, "Файл иконки программы:"_cp},
    };
    for (const auto& [label, caption] : fieldCaptions) {
        label.setCaption(std::string(caption));
        label.setTextAlign(ui::TextAlign::Right);
    }
    lbl3.setBounds({301, 0, 115, 16});
    lbl7.setBounds({283, 24, 133, 16});
    edtUpdInter.setBounds({416, 0, 121, 21});
    // What the field shows until a refresh finds the menu file.
    edtUpdInter.setText("edtUpdInter");
    edtIco.setBounds({416, 24, 121, 21});

    pnlRight.setBounds({456, 49, 77, 588});
    pnlCenter.setBounds({0, 49, 456, 588});
    tv1.setFont({16});
    tv1.setIndent(19);
    // Captions are edited in place here; a save writes them as the items' names.
    tv1.setReadOnly(false);
    tv1.setPopupMenu(&pm1);
    stat1.setBounds({0, 569, 456, 19});
    // The expand button lies over the tree's corner: before the tree in the order of the panel,
    // it stays in front of it.
    tv1.setTabOrder(1);
    btnExpandAll.setBounds({435, 0, 22, 25});
    btnExpandAll.setCaption("+");
    btnExpandAll.setFont({21});

    placeButtons(SetupButtons::Shown, {
                                          {btnGo, {3, 24, 75, 25}, "Тест"_cp},
                                          {btnSave2, {3, 87, 75, 34}},
                                          {btnSaveIco, {3, 120, 75, 33}},
                                          {btnChange, {3, 160, 75, 26}},
                                          {btnAdd, {3, 184, 75, 25}},
                                          {btnaddChild, {3, 208, 75, 26}},
                                          {btnDelete, {3, 233, 75, 24}},
                                          {btnSave, {3, 272, 75, 23}},
                                          {btnLoad2, {3, 296, 75, 25}},
                                          {btnUp, {31, 336, 25, 25}},
                                          {btnLeft, {7, 360, 25, 25}},
                                          {btnRight, {58, 360, 25, 25}},
                                          {btnDown, {31, 384, 26, 25}},
                                          {btnAbout, {3, 448, 78, 25}},
                                      });
    for (ui::Button* wrapping : {&btnSave2, &btnSaveIco})
        wrapping->setWordWrap(true);
}

void TForm1::bindEvents() {
    btnExpandAll.onClick = [this] { btnExpandAllClick(); };
    btnGo.onClick = [this] { btnGoClick(); };

    const std::tuple<const char*, std::string_view, std::function<void()>> commands[] = {
        {"Change", "Изменить"_cp, [this] { editing().btnChangeClick(); }},
        {"Add", "Добавить"_cp, [this] { editing().btnAddClick(); }},
        {"AddChild", "Добав.влож"_cp, [this] { editing().btnaddChildClick(); }},
        {"Delete", "Удалить"_cp, [this] { editing().btnDeleteClick(); }},
        {"Up", "Вверх ^"_cp, [this] { editing().btnUpClick(); }},
        {"Down", "Вниз _"_cp, [this] { editing().btnDownClick(); }},
        {"Right", "В группу >"_cp, [this] { editing().btnRightClick(); }},
        {"Left", "Из группы"_cp, [this] { editing().btnLeftClick(); }},
        {"Go", "Запустить"_cp, [this] { launch().tv1DblClick(); }},
        {"WhyHidden", "Почему скрыт?"_cp, [this] { whyHidden.explainSelected(); }},
        {"CheckMenu", "Проверить меню"_cp, [this] { CheckMenuClick(); }},
    };
    for (const auto& [name, caption, handler] : commands)
        pm1.add(name, std::string(caption), handler);
    showAsItem_ = pm1.add("ShowAs", std::string("Показать как…"_cp), [this] { showAs.choose(); });
    showHiddenItem_ = pm1.add("ShowHidden", std::string("Показать скрытые"_cp), [this] { ShowHiddenClick(); });
    // Setup mode hides nothing and shows the whole menu to everyone, so the items wait for test
    // mode.
    pm1.setItemState(showAsItem_, false, false);
    pm1.setItemState(showHiddenItem_, false, false);

    // No onChange: unlike the launcher, selecting a node leaves the status line alone.
    tv1.onMouseDown = [this](ui::MouseButton button, int x, int y) { tv1MouseDown(button, x, y); };
}

void TForm1::FormCreate() {
    // Before anything else, so that the first refresh shows the whole menu.
    SetupMode = true;
    CreateWindowContent(kConfiguratorMenuFileName);
}

void TForm1::btnGoClick() {
    // The switch ends with a refresh; while the tree is locked it would be half done, so it
    // waits whole.
    if (treeLock.keepsBack([this] { btnGoClick(); }))
        return;
    // A save that fails ends the handler here, in setup mode with everything as it was. A
    // cancelled save dialog does not: the switch goes on, and its refresh drops unsaved edits.
    if (SetupMode)
        menuSave().Save2();
    SetupMode = !SetupMode;
    // Each visit of test mode begins with the view this user gets.
    hiddenItems.switchOff();
    showAs.end();
    showMode();
    refresh().Load2();
}

void TForm1::showMode() {
    btnGo.setCaption(SetupMode ? std::string("Тест"_cp) : std::string("Настройка"_cp));
    pm1.setItemState(showAsItem_, !SetupMode, false);
    pm1.setItemState(showHiddenItem_, !SetupMode, false);
    showSetupMode();
}

void TForm1::ShowHiddenClick() {
    if (treeLock.keepsBack([this] { ShowHiddenClick(); }) || SetupMode)
        return;
    hiddenItems.toggle();
    pm1.setItemState(showHiddenItem_, true, hiddenItems.shown());
    showAs.tell();
}

void TForm1::btnExpandAllClick() {
    if (ExpandAllNext)
        tv1.tree().expandAll();
    else
        tv1.tree().collapseAll();
    btnExpandAll.setCaption(ExpandAllNext ? "-" : "+");
    ExpandAllNext = !ExpandAllNext;
}

void TForm1::tv1MouseDown(ui::MouseButton button, int x, int y) {
    if (button != ui::MouseButton::Right)
        return;
    if (MenuNode* node = tv1.nodeAt(x, y))
        tv1.select(node);
}

void TForm1::CheckMenuClick() {
    if (treeLock.keepsBack([this] { CheckMenuClick(); }))
        return;
    std::vector<std::string> lines;
    // The servers of the paths and the domain, asked of the groups, answer on the worker, as in a
    // refresh.
    AskOffTheWindow(context(), [&] {
        const auto groups = [this](const std::string& group) {
            return services().files.waiter().run(services().identity, &sys::IdentityService::groupKnown, group);
        };
        lines = ReportLines(CheckMenuFile(menuFilePath(), services().files, context().environment, groups));
    });
    if (lines.empty())
        return;
    // A box taller than the screen would hide its button: the first lines and the summary.
    constexpr std::size_t kMostLines = 30;
    std::string text;
    for (std::size_t i = 0; i + 1 < lines.size() && i < kMostLines; ++i)
        text += lines[i] + "\r\n";
    if (lines.size() - 1 > kMostLines)
        text += std::string("и ещё "_cp) + std::to_string(lines.size() - 1 - kMostLines) + "\r\n";
    application().showMessage(text + lines.back());
}

std::string TForm1::menuFilePath() const {
    return MenuPath() + "\\" + MenuFileName();
}

void TForm1::readGlobals(const IniImage& menu) {
    edtUpdInter.setText(
        std::to_string(menu.readInteger(menu_keys::kGlobal, menu_keys::kUpdateInterval, kDefaultUpdateInterval)));
    edtIco.setText(menu.readString(menu_keys::kGlobal, menu_keys::kIco, kDefaultIcoName));
    loadApplicationIcon();
}

void TForm1::loadApplicationIcon() {
    const std::string path = MenuPath() + "\\" + edtIco.text();
    try {
        if (services().files.fileExists(path))
            application().setIcon(services().icons.loadFile(path, kApplicationIconPixels));
    } catch (...) {
        // A damaged or unreachable icon file must not stop the refresh; the old icon serves.
    }
}

void TForm1::writeGlobals(IniImage& menu) {
    // Converted before any key is written: a field without a number stops the save with the
    // file untouched.
    const std::int32_t interval = StrToInt(edtUpdInter.text());
    menu.writeInteger(menu_keys::kGlobal, menu_keys::kUpdateInterval, interval);
    menu.writeString(menu_keys::kGlobal, menu_keys::kIco, edtIco.text());
}

std::string TForm1::proposedMenuFileName() const {
    return MenuFileName();
}

std::unique_ptr<TAboutBox> TForm1::createAboutBox() {
    auto box = std::make_unique<TAboutBox>(application(), 296, 210);
    box->ShowFileVersion(services().versions, services().system.executablePath());
    return box;
}

} // namespace kv
