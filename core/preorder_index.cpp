/*
 * Finds nodes by pre-order position while the forest grows, first in plain arrays and, after one
 * switch, through tokens. Each adding method updates spine_ or tokens_ before add() appends the
 * node, because until then nodes_.size() is the new node's number and levels_ holds only the older
 * nodes.
 */
#include "preorder_index.h"

#include "errors.h"

namespace kv {

PreorderIndex::PreorderIndex(std::size_t items) {
    nodes_.reserve(items);
    levels_.reserve(items);
}

PreorderIndex::Place PreorderIndex::at(long long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= nodes_.size())
        throw InvalidIndex();
    const auto position = static_cast<std::size_t>(index);
    const std::size_t number = tokens_ ? tokens_->nodeAt(position) : position;
    return {*nodes_[number], levels_[number], number};
}

void PreorderIndex::addedRoot(MenuNode& node) {
    if (tokens_)
        tokens_->addLastRoot();
    else
        spine_.assign(1, nodes_.size());
    add(node, 0);
}

void PreorderIndex::addedChild(MenuNode& node, const Place& parent) {
    if (tokens_) {
        tokens_->addLastChild(parent.number);
    } else if (parent.level < spine_.size() && spine_[parent.level] == parent.number) {
        // With a spine of 0, 1, 2, a child of node 0 cuts it to 0 and makes it 0, 3.
        spine_.resize(parent.level + 1);
        spine_.push_back(nodes_.size());
    } else {
        // The numbers so far are the pre-order, which the tokens take over.
        tokens_.emplace(levels_);
        tokens_->addLastChild(parent.number);
        spine_.clear();
    }
    add(node, parent.level + 1);
}

void PreorderIndex::add(MenuNode& node, std::size_t level) {
    nodes_.push_back(&node);
    levels_.push_back(level);
}

} // namespace kv
