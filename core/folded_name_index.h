#pragma once
// An index of names, compared without regard to letter case, to the position of the item that
// bears each name. An open-addressing table of positions: unlike a node-based map it allocates
// only when it grows, so indexing a file of a hundred thousand sections costs a few allocations.

#include "cp1251.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

class FoldedNameIndex {
public:
    // `nameAt(position)` gives the name of the item at a position; the index keeps positions only.
    template <typename NameAt> std::ptrdiff_t find(std::string_view name, const NameAt& nameAt) const {
        if (slots_.empty())
            return -1;
        const auto hash = static_cast<std::uint32_t>(Hash(name));
        for (std::size_t i = hash & mask(); slots_[i].position != kEmpty; i = (i + 1) & mask())
            if (slots_[i].hash == hash && EqualsIgnoreCase(nameAt(slots_[i].position), name))
                return static_cast<std::ptrdiff_t>(slots_[i].position);
        return -1;
    }

    // Points the name at `position`; a name indexed before now stands for the later item.
    template <typename NameAt> void set(std::string_view name, std::size_t position, const NameAt& nameAt) {
        if ((size_ + 1) * 2 > slots_.size())
            grow();
        const auto hash = static_cast<std::uint32_t>(Hash(name));
        std::size_t i = hash & mask();
        for (; slots_[i].position != kEmpty; i = (i + 1) & mask()) {
            if (slots_[i].hash == hash && EqualsIgnoreCase(nameAt(slots_[i].position), name)) {
                slots_[i].position = static_cast<std::uint32_t>(position);
                return;
            }
        }
        slots_[i] = {static_cast<std::uint32_t>(position), hash};
        ++size_;
    }

    void reserve(std::size_t names) {
        if (size_ == 0 && names * 2 > slots_.size())
            slots_.assign(CapacityFor(names), Slot{});
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    // The name's hash beside its position: a probe that meets another name is told apart without
    // reading that name, and growing needs no name at all. The table is indexed by the low bits.
    struct Slot {
        std::uint32_t position = kEmpty;
        std::uint32_t hash = 0;
    };

    static std::size_t Hash(std::string_view s) {
        std::size_t h = 1469598103934665603ull;
        for (char c : s)
            h = (h ^ FoldCase(static_cast<unsigned char>(c))) * 1099511628211ull;
        // FNV leaves the low bits of short, similar names (the numbered sections) alike; the
        // final mixing spreads them over the whole table, which is indexed by those bits.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 33);
    }

    static std::size_t CapacityFor(std::size_t names) {
        std::size_t capacity = 16;
        while (capacity < names * 2)
            capacity *= 2;
        return capacity;
    }

    std::size_t mask() const { return slots_.size() - 1; }

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(CapacityFor(size_ + 1), Slot{});
        for (const Slot& slot : old) {
            if (slot.position == kEmpty)
                continue;
            std::size_t i = slot.hash & mask();
            while (slots_[i].position != kEmpty)
                i = (i + 1) & mask();
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace kv
