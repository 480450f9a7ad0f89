// The refresh as the launcher runs it: from its button and its timer, inside its own message
// boxes, and with the status line that follows the selection.

#include "launcher_rig.h"
#include "tests/common/tree_peer_stub.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

TEST(LauncherRefresh, AnErrorThatEndsARefreshFromTheButtonReachesTheErrorReport) {
    Launcher l;
    l.start();
    l.writeMenu({{"A", ""}, {"B", "", 3}});
    l.form.btnLoad.click();
    ASSERT_EQ(l.host.boxes.size(), 1u);
    EXPECT_EQ(l.host.boxes[0], (ui::HeadlessHost::Box{"kvilon", "Invalid index.", true}));
    EXPECT_EQ(Shape(l.form.tv1.tree()), "A");
}

// The real message loop runs timers and clicks inside a message box; a refresh that would start
// there must leave the running one its tree. A tick is dropped, as the next one comes; a click
// runs once the refresh has ended.
TEST(LauncherRefresh, ATickInsideAMessageBoxOfARefreshIsDroppedAndAClickRunsAfterIt) {
    const struct {
        const char* name;
        std::function<void(TForm1&)> arrive;
        int reads;
        std::size_t boxes;
        std::string shape;
        bool setupMode;
    } arrivals[] = {
        {"timer tick", [](TForm1& f) { f.tmrUpdate.fire(); }, 1, 2, "Group", false},
        {"refresh button", [](TForm1& f) { f.btnLoad.click(); }, 2, 4, "Group", false},
        // The icons of setup mode meet the path test that fails: its error ends that refresh.
        {"setup mode button", [](TForm1& f) { f.btnV.click(); }, 2, 3, "Bad,Group[Child]", true},
    };
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(arrival.name);
        Launcher l;
        l.start();
        l.writeMenu({{"Bad", "C:\\bad.exe"}, {"Group", ""}, {"Child", "C:\\bad2.exe", 1}});
        l.disk.failingTests = {"C:\\bad.exe", "C:\\bad2.exe"};
        bool arrived = false;
        int readsInside = 0;
        l.host.whileBoxOpen = [&](const ui::HeadlessHost::Box&) {
            if (std::exchange(arrived, true))
                return;
            arrival.arrive(l.form);
            readsInside = l.menuReads();
            EXPECT_FALSE(l.form.SetupMode);
        };
        l.form.tmrUpdate.fire();
        EXPECT_EQ(readsInside, 1);
        EXPECT_EQ(l.menuReads(), arrival.reads);
        EXPECT_EQ(l.host.boxes.size(), arrival.boxes);
        EXPECT_EQ(Shape(l.form.tv1.tree()), arrival.shape);
        EXPECT_EQ(l.form.SetupMode, arrival.setupMode);
    }
}

// A tree control reports selection changes while its items are deleted; the refresh empties
// the tree, and no such report may reach the status line with a record on its way out.
class EchoingTreePeer : public TreePeerStub {
public:
    explicit EchoingTreePeer(ui::TreeView& tree) : tree_(tree) {}
    void nodeRemoving(MenuNode& node) override { tree_.selectedByUser(node.nextSibling()); }
    void treeClearing() override { tree_.selectedByUser(tree_.tree().firstNode()); }

private:
    ui::TreeView& tree_;
};

TEST(LauncherRefresh, TheSelectionStatusFollowsTheTreeButNeverANodeOnItsWayOut) {
    Launcher l({{"Old", "C:\\old.exe", -1, "/o"}, {"Other", "C:\\other.exe"}});
    l.disk.files["C:\\old.exe"] = ProgramFile("old");
    l.disk.files["C:\\other.exe"] = ProgramFile("other");
    l.start();
    Record<EchoingTreePeer>(l.form.tv1, l.form.tv1);
    l.form.tv1.selectedByUser(FindNode(l.form.tv1.tree(), "Old"));
    EXPECT_EQ(l.status.events, std::vector<std::string>{"C:\\old.exe /o"});

    l.writeMenu({{"New", ""}});
    l.status.events.clear();
    l.form.btnLoad.click();
    for (const std::string& text : l.status.events)
        EXPECT_EQ(text.find("C:\\o"), std::string::npos) << text;
    EXPECT_EQ(l.form.tv1.selected(), nullptr);
}

} // namespace
} // namespace kv::test
