// Each change of a control reaches its peer under the one code of its kind, so that the peer
// applies that change and nothing else.
#include "tests/common/tree_peer_stub.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/gauge.h"
#include "ui/headless_host.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/popup_menu.h"
#include "ui/status_bar.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"
#include "ui/tree_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace kv::ui {
namespace {

using test::RecordingPeer;

// The form comes before the controls that are built on it, and after the host and application it
// needs. The timer starts switched off at 1000, so both timer cases below are real changes.
struct Window {
    HeadlessHost host;
    Application application{host, "test"};
    Form form{application, "Form1", "TForm1"};
    Label label{&form, "lbl"};
    Panel panel{&form, "pnl"};
    Button button{&form, "btn"};
    StatusBar status{&form, "stat"};
    Gauge gauge{&form, "g"};
    TreeView tree{&form, "tv"};
    PopupMenu menu{&form, "pm"};
    Timer timer{&form, "tmr", 1000, false};
    TrayIcon tray{form, "tray"};
};

TEST(PropertyCodes, NameEachKindOfChange) {
    Window w;
    // Added while the tree has no peer, so that only the selection itself is logged later.
    MenuNode& node = w.tree.tree().addChild(nullptr, "node");
    const Rect place{1, 2, 3, 4};
    // Each row pairs one setter with the code it must send. The control is held by its base class
    // because a peer is attached the same way for all of them; the change captures the concrete
    // control. Some kinds share a code: the status bar's text arrives as Caption, like a label's.
    // A new setter that tells the peer something belongs here as a new row.
    const struct {
        const char* name;
        Control& control;
        std::function<void()> change;
        Property code;
    } cases[] = {
        {"bounds", w.label, [&] { w.label.setBounds(place); }, Property::Bounds},
        {"alignment in the parent", w.label, [&] { w.label.setAlign(Align::Top); }, Property::Align},
        {"caption", w.label, [&] { w.label.setCaption("text"); }, Property::Caption},
        {"text alignment", w.label, [&] { w.label.setTextAlign(TextAlign::Right); }, Property::TextAlign},
        {"size to the text", w.label, [&] { w.label.setAutoSize(true); }, Property::AutoSize},
        {"bevels", w.panel, [&] { w.panel.setBevels(Bevel::Raised, Bevel::Lowered); }, Property::Bevel},
        {"word wrap", w.button, [&] { w.button.setWordWrap(true); }, Property::WordWrap},
        {"default button", w.button, [&] { w.button.setDefault(true); }, Property::Default},
        {"status text", w.status, [&] { w.status.setText("text"); }, Property::Caption},
        {"status colour", w.status, [&] { w.status.setColor(Color::Fixed(255, 0, 0)); }, Property::Color},
        {"progress", w.gauge, [&] { w.gauge.setProgress(50); }, Property::Progress},
        {"read-only", w.tree, [&] { w.tree.setReadOnly(false); }, Property::ReadOnly},
        {"indent", w.tree, [&] { w.tree.setIndent(30); }, Property::Indent},
        {"selection", w.tree, [&] { w.tree.select(&node); }, Property::Selection},
        {"menu items", w.menu, [&] { w.menu.add("N1", "item", {}); }, Property::Items},
        {"timer on", w.timer, [&] { w.timer.setActive(true); }, Property::Active},
        {"timer interval", w.timer, [&] { w.timer.setInterval(20); }, Property::Interval},
        {"minimum size", w.form, [&] { w.form.setMinimumSize(300, 200); }, Property::MinimumSize},
        {"window state", w.form, [&] { w.form.setWindowState(WindowState::Minimized); }, Property::WindowState},
        {"modal result", w.form, [&] { w.form.setModalResult(ModalResult::Ok); }, Property::ModalResult},
    };
    // One window serves all the rows, so a change made by an earlier row stays in force for the
    // later ones.
    for (const auto& c : cases) {
        std::vector<Property> log;
        // A peer of its own for each row, attached after the set-up, so that just this change can
        // reach the log.
        c.control.setPeer(std::make_unique<RecordingPeer>(log));
        c.change();
        // The peer refers to log, which is gone at the end of this pass, so it is detached before
        // that.
        c.control.setPeer(nullptr);
        // Compares the whole log, so a missing code, a second one or a repeated one fails as
        // surely as a wrong one.
        EXPECT_EQ(log, std::vector<Property>{c.code}) << c.name;
    }
}

TEST(PropertyCodes, TheTrayIconTellsItsPeerOfItsFormGoingToTheTrayAndBack) {
    Window w;
    std::vector<Property> log;
    w.tray.setPeer(std::make_unique<RecordingPeer>(log));
    // The form has to be shown for its going to the tray to be a change; the tray icon's peer
    // hears nothing of the showing itself.
    w.form.show();
    w.tray.hideToTray();
    w.tray.showFromTray();
    w.tray.setPeer(nullptr);
    // Going to the tray and coming back send the same code, so the code alone does not tell a peer
    // which way the form went.
    EXPECT_EQ(log, (std::vector<Property>{Property::HiddenToTray, Property::HiddenToTray}));
}

} // namespace
} // namespace kv::ui
