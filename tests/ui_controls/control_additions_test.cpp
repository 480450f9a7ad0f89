// What the peers need of the controls beyond their headless use: icons, the tree's image list,
// and the user's own changes that the real windows report back.
#include "sys/image_list.h"
#include "tests/common/tree_peer_stub.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless_host.h"
#include "ui/image.h"
#include "ui/tray_icon.h"
#include "ui/tree_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kv::ui {
namespace {

struct Picture : sys::IconData {};

sys::Icon NewIcon() {
    return sys::Icon(std::make_shared<const Picture>());
}

using test::RecordingPeer;

// Counts the application's icon changes and is otherwise the headless host.
class IconCountingHost : public HeadlessHost {
public:
    void applicationIconChanged() override { ++iconChanges; }
    int iconChanges = 0;
};

class NoImages : public sys::ImageList {
public:
    int add(const sys::Icon&) override { return 0; }
    sys::Icon iconAt(int) const override { return {}; }
    void clear() override {}
    int count() const override { return 0; }
    int imageSize() const override { return 16; }
    void setImageSize(int) override {}
};

// The order of the members matters: the application uses the host and the form uses the
// application, so each is built after what it needs and destroyed before it.
struct Window {
    IconCountingHost host;
    Application application{host, "test"};
    Form form{application, "Form1", "TForm1"};
};

TEST(FormIcon, IsItsOwnOrElseTheApplicationsWhichTellsTheHostWhenItChanges) {
    Window w;
    const sys::Icon program = NewIcon();
    w.application.setIcon(program);
    EXPECT_EQ(w.host.iconChanges, 1);
    EXPECT_EQ(w.form.shownIcon(), program);

    const sys::Icon own = NewIcon();
    w.form.setIcon(own);
    EXPECT_EQ(w.form.shownIcon(), own);
    w.application.setIcon(NewIcon());
    EXPECT_EQ(w.form.shownIcon(), own) << "a form's own icon stays when the application's changes";
    EXPECT_EQ(w.host.iconChanges, 2);

    w.form.setIcon({});
    EXPECT_EQ(w.form.shownIcon(), w.application.icon());
}

// Inherits from Window so that the form exists before these controls and outlives them.
struct IconBearers : Window {
    Image image{&form, "img"};
    TrayIcon tray{form, "tray"};
    TreeView tree{&form, "tv"};
};

TEST(IconProperties, ReachThePeerAsIconChanges) {
    // Declared before the window because the tree keeps a pointer to the list, which must outlive
    // it.
    NoImages images;
    IconBearers w;
    const struct {
        const char* name;
        Control& control;
        std::function<void()> change;
    } cases[] = {
        {"form icon", w.form, [&] { w.form.setIcon(NewIcon()); }},
        {"image picture", w.image, [&] { w.image.setIcon(NewIcon()); }},
        {"tray picture", w.tray, [&] { w.tray.setIcon(NewIcon()); }},
        {"tree image list", w.tree, [&] { w.tree.setImages(&images); }},
    };
    for (const auto& c : cases) {
        std::vector<Property> log;
        // The peer is attached just before the change, so the log holds nothing from the set-up.
        c.control.setPeer(std::make_unique<RecordingPeer>(log));
        c.change();
        // The peer writes into log, which ends with this pass of the loop, so the peer has to go
        // first.
        c.control.setPeer(nullptr);
        EXPECT_EQ(log, std::vector<Property>{Property::Icon}) << c.name;
    }
    EXPECT_EQ(w.tree.images(), &images);
}

TEST(TreeViewExpandedByUser, IsKnownToTheModelSoThatCollapsingEverythingReachesIt) {
    Window w;
    TreeView tv(&w.form, "tv1");
    MenuNode& group = tv.tree().addChild(nullptr, "group");
    tv.tree().addChild(&group, "item");

    // If the model still held the group as collapsed, collapseAll could pass it over and leave it
    // open on the screen.
    tv.expandedByUser(group, true);
    EXPECT_TRUE(group.expanded());
    tv.tree().collapseAll();
    EXPECT_FALSE(group.expanded());
    tv.expandedByUser(group, true);
    tv.expandedByUser(group, false);
    EXPECT_FALSE(group.expanded());
}

TEST(FormRestoredByUser, EndsTheMinimisedStateWithoutAskingThePeerForIt) {
    Window w;
    std::vector<Property> log;
    w.form.setPeer(std::make_unique<RecordingPeer>(log));
    int minimized = 0;
    w.form.onMinimize = [&] { ++minimized; };
    // Reported by the window, so the model takes over the state and raises onMinimize, but sends
    // the peer no request; the restore raises onMinimize no second time.
    w.form.minimizedByUser();
    EXPECT_EQ(w.form.windowState(), WindowState::Minimized);
    w.form.restoredByUser();
    EXPECT_EQ(w.form.windowState(), WindowState::Normal);
    EXPECT_EQ(minimized, 1);
    EXPECT_TRUE(log.empty()) << "the window is in that state already";
    // The log is destroyed before the window, so the peer that refers to it is detached here.
    w.form.setPeer(nullptr);
}

TEST(FormVisibilityChangedOutside, FollowsTheWindowWithItsEventsWithoutAskingThePeerForIt) {
    Window w;
    std::vector<Property> log;
    w.form.setPeer(std::make_unique<RecordingPeer>(log));
    std::vector<std::string> events;
    w.form.onShow = [&] { events.push_back("show"); };
    w.form.onHide = [&] { events.push_back("hide"); };
    // Each state is reported twice in a row or follows its opposite: an event belongs to a real
    // change, and a repeated report raises none. The last step leaves the form shown, which the
    // hide below needs.
    const struct {
        bool shown;
        std::vector<std::string> events;
    } steps[] = {
        {true, {"show"}}, {true, {}}, {false, {"hide"}}, {false, {}}, {true, {"show"}},
    };
    for (const auto& step : steps) {
        events.clear();
        w.form.visibilityChangedOutside(step.shown);
        EXPECT_EQ(w.form.visible(), step.shown);
        EXPECT_EQ(events, step.events) << (step.shown ? "shown" : "hidden");
    }
    EXPECT_TRUE(log.empty()) << "the window is in that state already";

    // The program's own hide after a show from outside is a real change again.
    events.clear();
    // Unlike a report from outside, this starts in the program, so the event is raised and the
    // peer is asked as well.
    w.form.hide();
    EXPECT_EQ(events, std::vector<std::string>{"hide"});
    EXPECT_EQ(log, std::vector<Property>{Property::Visible});
    w.form.setPeer(nullptr);
}

} // namespace
} // namespace kv::ui
