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
        for (std::size_t i = Hash(name) & mask(); slots_[i] != kEmpty; i = (i + 1) & mask())
            if (EqualsIgnoreCase(nameAt(slots_[i]), name))
                return static_cast<std::ptrdiff_t>(slots_[i]);
        return -1;
    }

    // Points the name at `position`; a name indexed before now stands for the later item.
    template <typename NameAt> void set(std::string_view name, std::size_t position, const NameAt& nameAt) {
        if ((size_ + 1) * 2 > slots_.size())
            grow(nameAt);
        std::size_t i = Hash(name) & mask();
        for (; slots_[i] != kEmpty; i = (i + 1) & mask()) {
            if (EqualsIgnoreCase(nameAt(slots_[i]), name)) {
                slots_[i] = static_cast<std::uint32_t>(position);
                return;
            }
        }
        slots_[i] = static_cast<std::uint32_t>(position);
        ++size_;
    }

    void reserve(std::size_t names) {
        if (size_ == 0 && names * 2 > slots_.size())
            slots_.assign(CapacityFor(names), kEmpty);
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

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

    template <typename NameAt> void grow(const NameAt& nameAt) {
        std::vector<std::uint32_t> old = std::move(slots_);
        slots_.assign(CapacityFor(size_ + 1), kEmpty);
        for (std::uint32_t position : old) {
            if (position == kEmpty)
                continue;
            std::size_t i = Hash(nameAt(position)) & mask();
            while (slots_[i] != kEmpty)
                i = (i + 1) & mask();
            slots_[i] = position;
        }
    }

    std::vector<std::uint32_t> slots_;
    std::size_t size_ = 0;
};

} // namespace kv
