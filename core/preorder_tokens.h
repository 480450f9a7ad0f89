#pragma once
// The pre-order of a forest that only grows by last children and last roots, for any order of
// growth: the node at a pre-order position and the adding of a node cost O(log n) each, where
// the tree's own links cost the length of the walk.
//
// Each node stands for two tokens, its opening and its closing, with its whole subtree between
// them; the forest is the sequence of those tokens, held in a treap (a binary search tree ordered
// by position, balanced by pseudo-random priorities) with parent links, in one vector. A node's
// pre-order position is the number of openings before its own, and a new last child of P goes
// just before P's closing, so that neither needs a walk along the forest.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

class PreorderTokens {
public:
    // The forest whose nodes, numbered 0 to n - 1 in pre-order, have these levels; each level is
    // at most one more than the level before it, and the first is 0.
    explicit PreorderTokens(const std::vector<std::size_t>& preorderLevels);

    std::size_t size() const { return nodes_; }

    // The number of the node at a pre-order position below size().
    std::size_t nodeAt(std::size_t position) const;

    // Adds a node, numbered size() before the call, as the last child of node `parent` or as the
    // last root.
    void addLastChild(std::size_t parent);
    void addLastRoot();

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    struct Token {
        std::uint32_t left = kNone;
        std::uint32_t right = kNone;
        std::uint32_t parent = kNone;
        std::uint32_t priority = 0;
        std::uint32_t openings = 0; // in the subtree of the treap below and at this token
    };

    // Token 0 closes the forest, so that a new root goes before it as a child goes before its
    // parent's closing; node k opens with token 2k + 1 and closes with token 2k + 2.
    static constexpr std::uint32_t kForestEnd = 0;
    static std::uint32_t Opening(std::size_t node) { return static_cast<std::uint32_t>(2 * node + 1); }
    static std::uint32_t Closing(std::size_t node) { return static_cast<std::uint32_t>(2 * node + 2); }
    static bool IsOpening(std::uint32_t token) { return token % 2 == 1; }

    std::uint32_t openings(std::uint32_t token) const { return token == kNone ? 0 : tokens_[token].openings; }
    std::uint32_t newToken();
    void addBefore(std::uint32_t closing);
    void insertBefore(std::uint32_t token, std::uint32_t next);
    void rotateUp(std::uint32_t token);
    void buildFrom(const std::vector<std::uint32_t>& sequence);

    std::vector<Token> tokens_;
    std::uint32_t root_ = kNone;
    std::size_t nodes_ = 0;
};

} // namespace kv
