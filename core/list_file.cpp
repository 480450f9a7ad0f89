#include "list_file.h"

#include "errors.h"
#include "integer_text.h"

#include <cstdint>

namespace kv {

void SaveNodesToList(std::vector<std::string>& lines, const MenuNode* node) {
    if (!node)
        return;
    const MenuNode* const chainParent = node->parent();
    int level = node->level();
    while (node) {
        const TMyRun& run = node->data();
        lines.push_back(std::to_string(level));
        lines.push_back(node->caption());
        lines.push_back(run.Command);
        lines.push_back(run.Params);
        lines.push_back(run.PathCheck);
        if (node->firstChild()) {
            node = node->firstChild();
            ++level;
            continue;
        }
        while (node && !node->nextSibling()) {
            node = node->parent() == chainParent ? nullptr : node->parent();
            --level;
        }
        if (node)
            node = node->nextSibling();
    }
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
        TMyRun run{line(k + 1), line(k + 2), line(k + 3), line(k + 4)};
        status(run.Name);
        std::string caption = run.Name;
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
        currentLevel = level;
        current = &tree.addSibling(current, std::move(caption), std::move(run));
    }
}

} // namespace kv
