#pragma once
// Keys for the menu tree as a test writes them, and the tree as the user sees it then.

#include "ui/tree_view.h"

#include <string>
#include <string_view>

namespace kv::test {

// Presses the keys in order: "<Enter>", "<Esc>", "<BS>", "<Up>", "<Down>" and "<F5>" are keys,
// every other byte is a character typed. True when the tree's handlers took every one.
inline bool Press(ui::TreeView& tree, std::string_view keys) {
    constexpr std::pair<std::string_view, ui::TreeKey> kNames[] = {
        {"<Enter>", ui::TreeKey::Enter}, {"<Esc>", ui::TreeKey::Escape}, {"<BS>", ui::TreeKey::Backspace},
        {"<Up>", ui::TreeKey::Up},       {"<Down>", ui::TreeKey::Down},  {"<F5>", ui::TreeKey::F5},
    };
    bool allTaken = true;
    while (!keys.empty()) {
        bool named = false;
        for (const auto& [name, key] : kNames) {
            if (keys.substr(0, name.size()) == name) {
                allTaken = tree.keyDown(key) && allTaken;
                keys.remove_prefix(name.size());
                named = true;
                break;
            }
        }
        if (!named) {
            allTaken = tree.keyPress(keys.front()) && allTaken;
            keys.remove_prefix(1);
        }
    }
    return allTaken;
}

// The nodes in pre-order, children in brackets, "+" after an open group and "*" after the
// current node: "Office+[Word*],Tools".
inline void AppendSeen(std::string& out, const MenuNode* node, const MenuNode* current) {
    for (; node; node = node->nextSibling()) {
        if (!out.empty() && out.back() != '[')
            out += ',';
        out += node->caption();
        if (node->expanded())
            out += '+';
        if (node == current)
            out += '*';
        if (node->firstChild()) {
            out += '[';
            AppendSeen(out, node->firstChild(), current);
            out += ']';
        }
    }
}

inline std::string Seen(const ui::TreeView& tree) {
    std::string out;
    AppendSeen(out, tree.tree().firstNode(), tree.selected());
    return out;
}

} // namespace kv::test
