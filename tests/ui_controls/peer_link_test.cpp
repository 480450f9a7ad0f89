// The link between a control and its peer: either side may go first, and neither calls the other
// once it went.
#include "tests/common/tree_peer_stub.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless_host.h"
#include "ui/tree_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kv::ui {
namespace {

struct Window {
    HeadlessHost host;
    Application application{host, "test"};
    Form form{application, "Form1", "TForm1"};
};

// Counts what its tree view asks of it, and answers a hit test with the last node it showed.
class CountingTreePeer : public test::TreePeerStub {
public:
    explicit CountingTreePeer(int& calls) : calls_(calls) {}
    void changed(Property) override { ++calls_; }
    MenuNode* nodeAt(int, int) const override {
        ++calls_;
        return shown_;
    }
    void nodeInserted(MenuNode& node) override {
        ++calls_;
        shown_ = &node;
    }
    void nodeRemoving(MenuNode&) override { ++calls_; }
    void captionChanged(MenuNode&) override { ++calls_; }
    void expandedChanged(MenuNode&) override { ++calls_; }
    void treeClearing() override { ++calls_; }
    void updateBegun() override { ++calls_; }
    void updateEnded() override { ++calls_; }
    // What a real peer does when its window is destroyed before its control.
    void windowWent() { detach(); }

private:
    int& calls_;
    MenuNode* shown_ = nullptr;
};

TEST(PeerLink, AControlAsksNothingOfAPeerWhoseWindowWentFirst) {
    Window w;
    TreeView tv(&w.form, "tv1");
    int calls = 0;
    auto owned = std::make_unique<CountingTreePeer>(calls);
    CountingTreePeer& peer = *owned;
    tv.setPeer(std::move(owned));
    MenuNode& group = tv.tree().addChild(nullptr, "group");
    EXPECT_EQ(tv.nodeAt(1, 1), &group) << "an attached peer answers the hit test";
    ASSERT_EQ(calls, 2);

    peer.windowWent();
    calls = 0;
    tv.setCaption("tree");
    tv.setReadOnly(false);
    tv.select(&group);
    tv.tree().beginUpdate();
    MenuNode& item = tv.tree().addChild(&group, "item");
    tv.tree().setCaption(item, "renamed");
    tv.tree().setExpanded(group, true);
    tv.tree().remove(item);
    tv.tree().endUpdate();
    EXPECT_EQ(tv.nodeAt(1, 1), nullptr) << "without a window no node is under any point";
    tv.tree().clear();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tv.peer(), &peer) << "the control keeps the peer until it goes";
}

// Stands in for a real tree control, which reports a selection change while it empties on its
// way out: as long as it is attached, the report goes to its view.
class EmptyingTreePeer : public test::TreePeerStub {
public:
    EmptyingTreePeer(TreeView& view, int& reportsAfterTheViewWent) : view_(view), reports_(reportsAfterTheViewWent) {}
    ~EmptyingTreePeer() override {
        if (!attached())
            return;
        ++reports_;
        view_.selectedByUser(shown_);
    }
    void nodeInserted(MenuNode& node) override { shown_ = &node; }

private:
    TreeView& view_;
    int& reports_;
    MenuNode* shown_ = nullptr;
};

TEST(PeerLink, APeerThatOutlastsItsControlCallsItNoMore) {
    Window w;
    int reports = 0;
    auto tv = std::make_unique<TreeView>(&w.form, "tv1");
    tv->setPeer(std::make_unique<EmptyingTreePeer>(*tv, reports));
    tv->tree().addChild(nullptr, "item");
    // A handler too large to be kept inside the function object: a call to it once the view
    // went reads freed memory.
    const std::string a = "a", b = "b", c = "c";
    tv->onChange = [a, b, c](MenuNode*) { ADD_FAILURE() << "reported to a view that went" << a << b << c; };
    tv.reset();
    EXPECT_EQ(reports, 0);
}

TEST(PeerLink, APeerReplacedByAnotherCallsItsControlNoMore) {
    Window w;
    TreeView tv(&w.form, "tv1");
    int reports = 0;
    tv.setPeer(std::make_unique<EmptyingTreePeer>(tv, reports));
    tv.tree().addChild(nullptr, "item");
    int changes = 0;
    tv.onChange = [&changes](MenuNode*) { ++changes; };
    tv.setPeer(nullptr);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(changes, 0);
}

class PlainPeer : public ControlPeer {
public:
    void changed(Property) override {}
};

TEST(TreeViewPeer, IsTheOnlyPeerThatATreeViewTakes) {
    Window w;
    TreeView tv(&w.form, "tv1");
    EXPECT_THROW(tv.setPeer(std::make_unique<PlainPeer>()), std::invalid_argument);
    EXPECT_EQ(tv.peer(), nullptr);
    tv.tree().addChild(nullptr, "item");
    EXPECT_EQ(tv.nodeAt(1, 1), nullptr) << "a headless tree has no node under any point";
}

} // namespace
} // namespace kv::ui
