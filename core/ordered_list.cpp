#include "ordered_list.h"

namespace kv {
namespace {

constexpr int kLabelBits = 62;
constexpr std::uint64_t kLabelEnd = std::uint64_t{1} << kLabelBits;
// Room left between the entries of a list that is built in one go.
constexpr std::uint64_t kAppendStep = std::uint64_t{1} << 32;
// A range of 2^i labels may hold this to the power of i entries before it is spread wider; at
// all 62 bits that is about 8 * 10^10 entries.
constexpr double kRangeGrowth = 1.5;

} // namespace

OrderedList::Links& OrderedList::grown(Id id) {
    if (id >= links_.size())
        links_.resize(id + 1);
    return links_[id];
}

void OrderedList::pushBack(Id id) {
    Links& links = grown(id);
    links = {last_, kNone, last_ == kNone ? 0 : links_[last_].label + kAppendStep};
    (last_ == kNone ? first_ : links_[last_].next) = id;
    last_ = id;
}

void OrderedList::insertAfter(Id at, Id id) {
    const Id after = links_[at].next;
    grown(id) = {at, after, links_[at].label};
    links_[at].next = id;
    (after == kNone ? last_ : links_[after].prev) = id;
    const std::uint64_t low = links_[at].label;
    const std::uint64_t high = after == kNone ? kLabelEnd : links_[after].label;
    if (high - low >= 2)
        links_[id].label = low + (high - low) / 2;
    else
        relabelAround(at);
}

void OrderedList::takePlace(Id old, Id id) {
    const Links links = links_[old];
    grown(id) = links;
    (links.prev == kNone ? first_ : links_[links.prev].next) = id;
    (links.next == kNone ? last_ : links_[links.next].prev) = id;
}

void OrderedList::erase(Id id) {
    const Links links = links_[id];
    (links.prev == kNone ? first_ : links_[links.prev].next) = links.next;
    (links.next == kNone ? last_ : links_[links.next].prev) = links.prev;
}

// `at` and the entry after it share a label.
void OrderedList::relabelAround(Id at) {
    Id low = at;
    Id high = at;
    std::size_t count = 1;
    double allowed = 1;
    for (int bits = 1; bits <= kLabelBits; ++bits) {
        allowed *= kRangeGrowth;
        const std::uint64_t size = std::uint64_t{1} << bits;
        const std::uint64_t base = links_[at].label & ~(size - 1);
        while (links_[low].prev != kNone && links_[links_[low].prev].label >= base) {
            low = links_[low].prev;
            ++count;
        }
        while (links_[high].next != kNone && links_[links_[high].next].label < base + size) {
            high = links_[high].next;
            ++count;
        }
        if (static_cast<double>(count) <= allowed) {
            const std::uint64_t step = size / count;
            std::uint64_t label = base;
            for (Id id = low;; id = links_[id].next, label += step) {
                links_[id].label = label;
                if (id == high)
                    return;
            }
        }
    }
}

} // namespace kv
