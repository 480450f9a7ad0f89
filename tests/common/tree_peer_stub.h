#pragma once
// A tree view's peer that shows nothing and finds no node: a test overrides the part of the real
// tree control that it stands in for.

#include "ui/tree_view_peer.h"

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

} // namespace kv::test
