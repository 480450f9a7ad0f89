#pragma once
// The two steps around every reading of a whole tree, which the refresh and the legacy list share:
// the old tree goes with its pictures first, and the nodes read get their icons last.

namespace kv {

class TreeRebuild {
public:
    // Empties the tree and its image list; the records go with their nodes.
    virtual void ClearMenuTree() = 0;
    virtual void LoadIco() = 0;

protected:
    ~TreeRebuild() = default;
};

} // namespace kv
