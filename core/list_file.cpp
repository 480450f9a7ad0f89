/*
 * Flattens the menu tree into five lines per node and rebuilds it from them. Saving writes
 * absolute levels; reading compares each level with the one before to pick a child or a sibling,
 * so the order of entries matters.
 */
#include "list_file.h"

#include "errors.h"
#include "integer_text.h"
#include "tree_walk.h"

#include <cstdint>

namespace kv {

void SaveNodesToList(std::vector<std::string>& lines, const MenuNode* node) {
    if (!node)
        return;
    const std::size_t level = static_cast<std::size_t>(node->level());
    WalkSiblingsAndDescendants(node, [&](const MenuNode& n, std::size_t depth) {
        const TMyRun& run = n.data();
        lines.push_back(std::to_string(level + depth));
        lines.push_back(n.caption());
        lines.push_back(run.Command);
        lines.push_back(run.Params);
        lines.push_back(run.PathCheck);
    });
}

void ReadListEntries(const std::vector<std::string>& lines, MenuTree& tree, const StatusSink& status) {
    auto line = [&](std::size_t i) -> const std::string& {
        if (i >= lines.size())
            throw ListIndexOutOfBounds(static_cast<long long>(i));
        return lines[i];
    };
    // 64 bits, so that climbing from the largest 32-bit level cannot overflow.
    std::int64_t currentLevel = 0;
    MenuNode* current = nullptr;
    for (std::size_t k = 0; k < lines.size(); k += 5) {
        const std::int64_t level = StrToInt(lines[k]);
        // All four texts are fetched before the tree is touched, so an incomplete entry adds
        // nothing.
        TMyRun run{line(k + 1), line(k + 2), line(k + 3), line(k + 4)};
        status(run.Name);
        std::string caption = run.Name;
        // A jump of several levels still goes down one step: after level 0, an entry of level 3
        // becomes its direct child.
        if (level > currentLevel) {
            current = &tree.addChild(current, std::move(caption), std::move(run));
            currentLevel = level;
            continue;
        }
        // The climb stops at the roots: an entry that would climb above them becomes a new root.
        while (currentLevel != level && current) {
            --currentLevel;
            current = current->parent();
        }
        // The climb may have stopped early at the roots, so the level is set to the entry's own.
        currentLevel = level;
        current = &tree.addSibling(current, std::move(caption), std::move(run));
    }
}

} // namespace kv
