#include "tree_filter.h"

#include "core/cp1251.h"
#include "core/tree_update.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace kv {
namespace {

// Whether the caption holds the filter, letters of either case alike, Russian and Latin.
bool Matches(std::string_view caption, std::string_view filter) {
    if (filter.size() > caption.size())
        return false;
    for (std::size_t at = 0; at + filter.size() <= caption.size(); ++at)
        if (EqualsIgnoreCase(caption.substr(at, filter.size()), filter))
            return true;
    return false;
}

struct NodeSets {
    std::unordered_set<const MenuNode*> shown;
    std::unordered_set<const MenuNode*> opened;
};

// The matches with every group above them, and those groups, which open to show them.
NodeSets MatchesWithGroups(const MenuTree& tree, std::string_view filter) {
    NodeSets sets;
    for (const MenuNode* node = tree.firstNode(); node; node = node->next()) {
        if (!Matches(node->caption(), filter))
            continue;
        // Up to the first node already shown: everything above it is shown and open already.
        for (const MenuNode* n = node; n; n = n->parent()) {
            if (n != node)
                sets.opened.insert(n);
            if (!sets.shown.insert(n).second)
                break;
        }
    }
    return sets;
}

// Copies the nodes of `from` that `keep` lets through into the empty `to`, in the same order and
// each under the copy of its parent, which `keep` must let through too. `opened` tells which
// copies are open; `copied` hears of each copy.
template <typename Keep, typename Opened, typename Copied>
void CopyTree(const MenuTree& from, MenuTree& to, Keep&& keep, Opened&& opened, Copied&& copied) {
    std::unordered_map<const MenuNode*, MenuNode*> copies;
    std::vector<MenuNode*> open;
    for (const MenuNode* node = from.firstNode(); node; node = node->next()) {
        if (!keep(*node))
            continue;
        MenuNode* parent = node->parent() ? copies.at(node->parent()) : nullptr;
        MenuNode& copy = to.addChild(parent, node->caption(), node->data());
        to.setImages(copy, node->imageIndex(), node->selectedIndex());
        copies.emplace(node, &copy);
        if (opened(*node))
            open.push_back(&copy);
        copied(*node, copy);
    }
    // A group opens once it has its children.
    for (MenuNode* node : open)
        to.setExpanded(*node, true);
}

// Copies the whole of `from` into the empty `to`, groups open as they are; gives the copy of
// `current`, if it is in `from`. `copied` hears of each copy.
template <typename Copied>
MenuNode* CopyWholeTree(const MenuTree& from, MenuTree& to, const MenuNode* current, Copied&& copied) {
    MenuNode* currentCopy = nullptr;
    CopyTree(
        from, to, [](const MenuNode&) { return true; }, [](const MenuNode& node) { return node.expanded(); },
        [&](const MenuNode& node, MenuNode& copy) {
            if (&node == current)
                currentCopy = &copy;
            copied(node, copy);
        });
    return currentCopy;
}

} // namespace

void TreeFilter::add(char character) {
    if (!active())
        keepWholeTree();
    text_ += character;
    showMatches();
}

void TreeFilter::shorten() {
    if (!active())
        return;
    text_.pop_back();
    if (active())
        showMatches();
    else
        showWholeTree();
}

void TreeFilter::clear() {
    if (!active())
        return;
    text_.clear();
    showWholeTree();
}

void TreeFilter::drop() {
    if (!active())
        return;
    text_.clear();
    restoreWholeTree(nullptr);
}

void TreeFilter::showWholeTree() {
    const MenuNode* current = currentBefore_;
    if (const MenuNode* shown = tv1_.selected()) {
        const std::size_t index = tv1_.tree().absoluteIndex(*shown);
        if (index < originals_.size())
            current = originals_[index];
    }
    MenuNode* currentCopy = restoreWholeTree(current);
    stat1_.setText({});
    tv1_.select(currentCopy);
}

MenuNode* TreeFilter::restoreWholeTree(const MenuNode* current) {
    MenuNode* currentCopy = nullptr;
    MenuTree& tree = tv1_.tree();
    {
        TreeUpdate update(tree);
        tree.clear();
        currentCopy = CopyWholeTree(whole_, tree, current, [this](const MenuNode& node, MenuNode& copy) {
            if (greyedInWhole_.count(&node) != 0)
                tv1_.setGreyed(copy, true);
        });
    }
    forgetWholeTree();
    return currentCopy;
}

void TreeFilter::forgetWholeTree() {
    whole_.clear();
    greyedInWhole_.clear();
    originals_.clear();
    currentBefore_ = nullptr;
}

void TreeFilter::step(int direction) {
    if (!active())
        return;
    const MenuNode* current = tv1_.selected();
    MenuNode* above = nullptr; // the last match before the current node
    MenuNode* below = nullptr; // the first match after it
    bool passed = current == nullptr;
    for (MenuNode* node = tv1_.tree().firstNode(); node && !below; node = node->next()) {
        if (node == current)
            passed = true;
        else if (Matches(node->caption(), text_))
            (passed ? below : above) = node;
    }
    if (MenuNode* target = direction > 0 ? below : above)
        tv1_.select(target);
    showText();
}

void TreeFilter::menuReloaded() {
    if (!active())
        return;
    whole_.clear();
    greyedInWhole_.clear();
    keepWholeTree();
    showMatches();
}

void TreeFilter::menuKept() {
    if (active())
        showText();
}

void TreeFilter::menuLost() {
    text_.clear();
    forgetWholeTree();
}

void TreeFilter::keepWholeTree() {
    currentBefore_ = CopyWholeTree(tv1_.tree(), whole_, tv1_.selected(), [this](const MenuNode& node, MenuNode& copy) {
        if (tv1_.greyed(node))
            greyedInWhole_.insert(&copy);
    });
}

void TreeFilter::showMatches() {
    const NodeSets sets = MatchesWithGroups(whole_, text_);
    MenuTree& tree = tv1_.tree();
    MenuNode* firstMatch = nullptr;
    originals_.clear();
    {
        TreeUpdate update(tree);
        tree.clear();
        CopyTree(
            whole_, tree, [&](const MenuNode& node) { return sets.shown.count(&node) != 0; },
            [&](const MenuNode& node) { return sets.opened.count(&node) != 0; },
            [&](const MenuNode& node, MenuNode& copy) {
                originals_.push_back(&node);
                if (greyedInWhole_.count(&node) != 0)
                    tv1_.setGreyed(copy, true);
                if (!firstMatch && Matches(node.caption(), text_))
                    firstMatch = &copy;
            });
    }
    tv1_.select(firstMatch);
    showText();
}

void TreeFilter::showText() {
    std::string text = std::string("Поиск: "_cp) + text_;
    if (tv1_.tree().empty())
        text += std::string(" - не найдено"_cp);
    stat1_.setText(text);
}

} // namespace kv
