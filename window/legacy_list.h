#pragma once
// The buttons of the older list form "start.txt": write the tree into a list the user chooses,
// and replace the tree by the content of one.

#include "menu_context.h"
#include "tree_rebuild.h"

#include <string>
#include <vector>

namespace kv {

class LegacyList {
public:
    // The tree read from a list is emptied and given its icons by the steps of `rebuild`, as a
    // refresh does.
    LegacyList(MenuContext& window, TreeRebuild& rebuild) : window_(window), rebuild_(rebuild) {}

    // A file that cannot be written raises FileCreateError for the default error report.
    void Save();
    // A file that cannot be read is reported in a message and leaves the tree as it was. A bad
    // entry raises its error for the default error report; the entries before it stay. Refused
    // while the tree is locked.
    void Load();

private:
    void proposeStartFile(ui::FileDialog& dialog) const;
    void readEntries(const std::vector<std::string>& lines);

    MenuContext& window_;
    TreeRebuild& rebuild_;
};

} // namespace kv
