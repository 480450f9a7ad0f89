#pragma once
// Peers for tests: a tree view's peer that shows nothing and finds no node, of which a test overrides
// the part of the real tree control that it stands in for, and one that notes what it is told.

#include "ui/tree_view_peer.h"

#include <vector>

namespace kv::test {

class TreePeerStub : public ui::TreeViewPeer {
public:
    void changed(ui::Property) override {}
    MenuNode* nodeAt(int, int) const override { return nullptr; }
    void nodeInserted(MenuNode&) override {}
    void nodeRemoving(MenuNode&) override {}
    void nodeMoved(MenuNode&) override {}
    void captionChanged(MenuNode&) override {}
    void imageChanged(MenuNode&) override {}
    void expandedChanged(MenuNode&) override {}
    void treeClearing() override {}
    void updateBegun() override {}
    void updateEnded() override {}
};

// Notes every change that its control announces; it can be the peer of any control, a tree
// view's too.
class RecordingPeer : public TreePeerStub {
public:
    explicit RecordingPeer(std::vector<ui::Property>& log) : log_(log) {}
    void changed(ui::Property property) override { log_.push_back(property); }

private:
    std::vector<ui::Property>& log_;
};

} // namespace kv::test
