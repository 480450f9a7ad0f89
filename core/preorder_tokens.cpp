#include "preorder_tokens.h"

namespace kv {
namespace {

// A fixed mixing of the token's number: the same file always gives the same treap, and the
// numbers, handed out in order, give priorities that no order of positions lines up with.
std::uint32_t PriorityOf(std::uint32_t token) {
    std::uint64_t x = token + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((x ^ (x >> 31)) >> 32);
}

} // namespace

PreorderTokens::PreorderTokens(const std::vector<std::size_t>& preorderLevels) {
    std::vector<std::uint32_t> sequence;
    sequence.reserve(2 * preorderLevels.size() + 1);
    std::vector<std::size_t> open; // the nodes whose closing is still to come, innermost last
    for (std::size_t node = 0; node < preorderLevels.size(); ++node) {
        while (!open.empty() && preorderLevels[open.back()] >= preorderLevels[node]) {
            sequence.push_back(Closing(open.back()));
            open.pop_back();
        }
        sequence.push_back(Opening(node));
        open.push_back(node);
    }
    for (auto node = open.rbegin(); node != open.rend(); ++node)
        sequence.push_back(Closing(*node));
    sequence.push_back(kForestEnd);
    buildFrom(sequence);
    nodes_ = preorderLevels.size();
}

// The treap of a whole sequence in one pass (a Cartesian tree): the stack holds the right edge
// of the treap built so far, and a token leaves it only when its subtree is complete, which is
// when its count of openings is summed.
void PreorderTokens::buildFrom(const std::vector<std::uint32_t>& sequence) {
    tokens_.resize(sequence.size());
    auto complete = [this](std::uint32_t t) {
        Token& token = tokens_[t];
        token.openings = (IsOpening(t) ? 1 : 0) + openings(token.left) + openings(token.right);
    };
    std::vector<std::uint32_t> rightEdge;
    for (const std::uint32_t t : sequence) {
        tokens_[t].priority = PriorityOf(t);
        std::uint32_t below = kNone;
        while (!rightEdge.empty() && tokens_[rightEdge.back()].priority < tokens_[t].priority) {
            below = rightEdge.back();
            rightEdge.pop_back();
            complete(below);
        }
        tokens_[t].left = below;
        if (below != kNone)
            tokens_[below].parent = t;
        if (!rightEdge.empty()) {
            tokens_[rightEdge.back()].right = t;
            tokens_[t].parent = rightEdge.back();
        }
        rightEdge.push_back(t);
    }
    for (auto t = rightEdge.rbegin(); t != rightEdge.rend(); ++t)
        complete(*t);
    root_ = rightEdge.front();
}

std::size_t PreorderTokens::nodeAt(std::size_t position) const {
    std::uint32_t t = root_;
    for (;;) {
        const Token& token = tokens_[t];
        const std::uint32_t before = openings(token.left);
        if (position < before) {
            t = token.left;
            continue;
        }
        position -= before;
        if (IsOpening(t)) {
            if (position == 0)
                return (t - 1) / 2;
            --position;
        }
        t = token.right;
    }
}

void PreorderTokens::addLastChild(std::size_t parent) {
    addBefore(Closing(parent));
}

void PreorderTokens::addLastRoot() {
    addBefore(kForestEnd);
}

void PreorderTokens::addBefore(std::uint32_t closing) {
    const std::uint32_t opening = newToken();
    insertBefore(opening, closing);
    insertBefore(newToken(), closing);
    ++nodes_;
}

std::uint32_t PreorderTokens::newToken() {
    const auto t = static_cast<std::uint32_t>(tokens_.size());
    Token& token = tokens_.emplace_back();
    token.priority = PriorityOf(t);
    token.openings = IsOpening(t) ? 1 : 0;
    return t;
}

// Hangs the new token as a leaf right before `next` in the sequence, counts it in every subtree
// that now holds it, and rotates it up to where its priority belongs.
void PreorderTokens::insertBefore(std::uint32_t token, std::uint32_t next) {
    std::uint32_t leafOf = next;
    if (tokens_[next].left == kNone) {
        tokens_[next].left = token;
    } else {
        leafOf = tokens_[next].left;
        while (tokens_[leafOf].right != kNone)
            leafOf = tokens_[leafOf].right;
        tokens_[leafOf].right = token;
    }
    tokens_[token].parent = leafOf;
    // A closing counts for nothing: only an opening changes the counts above it.
    if (IsOpening(token))
        for (std::uint32_t t = leafOf; t != kNone; t = tokens_[t].parent)
            ++tokens_[t].openings;
    while (tokens_[token].parent != kNone && tokens_[tokens_[token].parent].priority < tokens_[token].priority)
        rotateUp(token);
}

// Puts the token in its parent's place, the parent below it on the other side; the order of the
// sequence stays as it was.
void PreorderTokens::rotateUp(std::uint32_t token) {
    Token& t = tokens_[token];
    const std::uint32_t parent = t.parent;
    Token& p = tokens_[parent];
    const std::uint32_t grandparent = p.parent;
    std::uint32_t moved;
    if (p.left == token) {
        moved = t.right;
        p.left = moved;
        t.right = parent;
    } else {
        moved = t.left;
        p.right = moved;
        t.left = parent;
    }
    if (moved != kNone)
        tokens_[moved].parent = parent;
    p.parent = token;
    t.parent = grandparent;
    if (grandparent == kNone)
        root_ = token;
    else if (tokens_[grandparent].left == parent)
        tokens_[grandparent].left = token;
    else
        tokens_[grandparent].right = token;
    t.openings = p.openings;
    p.openings = (IsOpening(parent) ? 1 : 0) + openings(p.left) + openings(p.right);
}

} // namespace kv
