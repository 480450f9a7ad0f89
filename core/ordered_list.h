#pragma once
// A doubly linked list of entries that also carry labels in list order, so that any two entries
// compare in constant time however many come in between them later.
//
// When two neighbours leave no label between them, the smallest aligned range of labels around
// them that is sparse enough (a range of 2^i labels may hold 1.5^i entries) is spread out evenly:
// the scheme of Bender, Cole, Demaine, Farach-Colton and Zito, "Two simplified algorithms for
// maintaining order in a list", which costs O(log n) labels rewritten per insertion on average.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

class OrderedList {
public:
    using Id = std::size_t;
    static constexpr Id kNone = static_cast<Id>(-1);

    // Room for the ids below `count`.
    void reserve(std::size_t count) { links_.reserve(count); }
    // The ids are the caller's, each used once; an entry that left the list does not come back.
    void pushBack(Id id);
    void insertAfter(Id at, Id id);
    // `id` takes the place and the label of `old`, which leaves the list.
    void takePlace(Id old, Id id);
    void erase(Id id);

    Id first() const { return first_; }
    Id last() const { return last_; }
    Id prev(Id id) const { return links_[id].prev; }
    Id next(Id id) const { return links_[id].next; }
    // Smaller for an entry nearer the front; compare labels of entries in the list only.
    std::uint64_t label(Id id) const { return links_[id].label; }

private:
    struct Links {
        Id prev = kNone;
        Id next = kNone;
        std::uint64_t label = 0;
    };

    Links& grown(Id id);
    void relabelAround(Id at);

    std::vector<Links> links_;
    Id first_ = kNone;
    Id last_ = kNone;
};

} // namespace kv
