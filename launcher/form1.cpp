#include "form1.h"

#include "clock_room.h"
#include "core/cp1251.h"
#include "hotkey_claim.h"
#include "sys/dead_server_cache.h"
#include "sys/system_services.h"
#include "window/about_box.h"
#include "window/launch.h"
#include "window/refresh.h"
#include "window/tree_filter.h"

#include <functional>

namespace kv {
namespace {

constexpr int kRefreshIntervalMs = 600000;
constexpr int kClockIntervalMs = 1000;

} // namespace

TForm1::TForm1(ui::Application& application, const sys::SystemServices& services, EnvLookup environment,
               sys::GlobalHotkeys* hotkeys, sys::LocalFolder* localFolder, sys::EventLog* eventLog)
    : MenuWindow(application, services, *this, RefreshPlace::RightPanel, std::move(environment)),
      btnExpandAll(&pnlRight, "btnExpandAll"), btnCollapseAll(&pnlRight, "btnCollapseAll"), btnV(&pnlRight, "btnV"),
      lblTime(&pnlRight, "lblTime"), tmrUpdate(this, "tmrUpdate", kRefreshIntervalMs),
      tmrTime(this, "tmrTime", kClockIntervalMs), CoolTrayIcon1(*this, "CoolTrayIcon1"), pm1(this, "pm1"),
      hotkeys_(hotkeys), eventLog_(eventLog) {
    application.setMainForm(*this);
    if (localFolder)
        copy_.emplace(*localFolder);
    layOut();
    bindEvents();
}

void TForm1::layOut() {
    placeWindow("КВИЛОН. Выберите программу"_cp, {0, 0, 541, 558}, 541, 558);
    setPopupMenu(&pm1);

    pnlTop.setBounds({0, 0, 541, 17});
    placeUserLabels({0, 0, 240, 17}, {241, 0, 0, 17});
    lblComp.setTextAlign(ui::TextAlign::Center);

    pnlRight.setBounds({454, 17, 87, 541});
    tv1.setFont({16});
    tv1.setReadOnly(true);
    tv1.setIndent(19);
    stat1.setBounds({0, 522, 454, 19});

    // The column, top to bottom; the gauge, made first, stays first in its order.
    placeButtons(SetupButtons::Hidden, {
                                           {btnLoad, {6, 1, 75, 25}},
                                           {btnExpandAll, {6, 25, 75, 25}, "Развернуть"_cp},
                                           {btnCollapseAll, {6, 49, 75, 25}, "Свернуть"_cp},
                                           {btnSave2, {6, 87, 75, 34}, "Сохранить"_cp},
                                           {btnSaveIco, {6, 120, 75, 33}},
                                           {btnChange, {6, 160, 75, 26}},
                                           {btnAdd, {6, 184, 75, 25}},
                                           {btnaddChild, {6, 208, 75, 26}},
                                           {btnDelete, {6, 233, 75, 24}},
                                           {btnSave, {6, 272, 75, 23}},
                                           {btnLoad2, {6, 296, 75, 25}},
                                           {btnUp, {34, 336, 25, 25}},
                                           {btnLeft, {10, 360, 25, 25}},
                                           {btnRight, {61, 360, 25, 25}},
                                           {btnV, {44, 368, 7, 9}, "-"},
                                           {btnDown, {34, 384, 26, 25}},
                                           {btnAbout, {6, 456, 78, 25}},
                                       });
    for (ui::Button* wrapping : {&btnSave2, &btnSaveIco, &btnSave})
        wrapping->setWordWrap(true);
    // The launcher cannot write the older list form: the button shows greyed in setup mode.
    btnSave.setEnabled(false);
    btnV.setFont({8});

    // The clock follows "_" in the column's order.
    lblTime.setTabOrder(btnDown.tabOrder());
    lblTime.setBounds({1, 416, 70, 24});
    lblTime.setFont({19});
    lblTime.setCaption("00:00:00");
    // Room for every time of day that the user's format writes, so that the clock is never cut.
    lblTime.setRoomFor(WidestClockText(services().system.localTimeText()));
    g1.setBounds({4, 488, 80, 42});

    CoolTrayIcon1.setCaption(std::string("Квилон"_cp));
    // The executable's own icon, which the application carries from the start.
    CoolTrayIcon1.setIcon(owner().icon());
}

void TForm1::bindEvents() {
    btnExpandAll.onClick = [this] { btnExpandAllClick(); };
    btnCollapseAll.onClick = [this] { btnCollapseAllClick(); };
    btnV.onClick = [this] { btnVClick(); };

    onShow = [this] { FormShow(); };
    onHide = [this] { FormHide(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    onMinimize = [this] { CoolTrayIcon1.hideToTray(); };
    tmrTime.onTimer = [this] { tmrTimeTimer(); };
    tmrUpdate.onTimer = [this] { tmrUpdateTimer(); };
    CoolTrayIcon1.onClick = [this] { CoolTrayIcon1Click(); };
    tv1.onChange = [this](MenuNode* node) { launch().tv1Change(node); };
    refresh().onOutcome = [this](const MenuFileOutcome& outcome) { reportMenuFile(outcome); };
    pm1.add("N1", std::string("Запустить"_cp), [this] { N1Click(); });
}

void TForm1::FormCreate() {
    CreateWindowContent(kLauncherMenuFileName);
    if (hotkeys_)
        ClaimHotkey(settings().Hotkey, *hotkeys_, application(), [this] { raise([this] { HotkeyPressed(); }); });
}

void TForm1::HotkeyPressed() {
    if (application().host().inFront(*this)) {
        hideToTray();
        return;
    }
    CoolTrayIcon1.showFromTray();
    setActiveControl(&tv1);
}

void TForm1::FormShow() {
    tmrTime.setActive(true);
    tmrTimeTimer();
}

void TForm1::N1Click() {
    launch().tv1DblClick();
}

void TForm1::FormHide() {
    tmrTime.setActive(false);
    // The window comes back without the search of its last showing; a walk over the tree that
    // lets messages run keeps the tree it walks, and the search goes once it has ended.
    const auto dropSearch = [this] { filter().drop(); };
    if (!treeLock.keepsBack(dropSearch))
        dropSearch();
}

void TForm1::FormClose(ui::CloseAction& action) {
    if (SetupMode)
        return;
    action = ui::CloseAction::None;
    hideToTray();
}

void TForm1::hideToTray() {
    tmrTime.setActive(false);
    CoolTrayIcon1.hideToTray();
}

void TForm1::escapePressed() {
    if (!SetupMode)
        close();
}

void TForm1::reportMenuFile(const MenuFileOutcome& outcome) {
    const std::optional<LogEvent> event = menuFileEvents_.next(outcome);
    if (!event || !eventLog_)
        return;
    try {
        eventLog_->report(*event);
    } catch (...) {
        // The event is lost; the refresh goes on as it would without a log.
    }
}

void TForm1::tmrTimeTimer() {
    lblTime.setCaption(services().system.localTimeText());
}

void TForm1::tmrUpdateTimer() {
    // Edits in progress in setup mode are not overwritten.
    if (!SetupMode)
        refresh().Load2IfChanged();
}

void TForm1::btnVClick() {
    // The switch ends with a refresh; while the tree is locked it would be half done, so it
    // waits whole.
    if (treeLock.keepsBack([this] { btnVClick(); }))
        return;
    SetupMode = !SetupMode;
    showSetupMode();
    refresh().Load2();
}

std::string TForm1::menuFilePath() const {
    // The launcher's MenuFileName plays no part: its menu is always menu.ini.
    return MenuPath() + "\\menu.ini";
}

std::string TForm1::proposedMenuFileName() const {
    return "menu.ini";
}

void TForm1::launchSucceeded() {
    hideToTray();
}

std::unique_ptr<TAboutBox> TForm1::createAboutBox() {
    return std::make_unique<TAboutBox>(application(), 298, 213);
}

} // namespace kv
