#pragma once
// Memory handed out in order from a few large blocks and given back only all at once, when the
// arena goes: for the many small records of a file held in memory (sections, entries, texts),
// which would otherwise cost an allocation each. Only what needs no destructor lives here.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kv {

class Arena {
public:
    // `firstBlock` bytes at first; each further block is twice the one before, so a file of any
    // size costs a handful of allocations.
    explicit Arena(std::size_t firstBlock = 4096) : nextBlock_(firstBlock) {}
    // A moved-from arena starts afresh rather than hand out the rest of a block it gave away.
    Arena(Arena&& other) noexcept { *this = std::move(other); }
    Arena& operator=(Arena&& other) noexcept {
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        free_ = std::exchange(other.free_, nullptr);
        left_ = std::exchange(other.left_, 0);
        nextBlock_ = other.nextBlock_;
        return *this;
    }

    template <typename T> T* allocateArray(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>, "the arena runs no destructors");
        return static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
    }

    template <typename T, typename... Args> T& make(Args&&... args) {
        return *new (allocateArray<T>(1)) T(std::forward<Args>(args)...);
    }

    // A copy of the text that lives as long as the arena.
    std::string_view keep(std::string_view text) {
        if (text.empty())
            return {};
        char* copy = allocateArray<char>(text.size());
        std::memcpy(copy, text.data(), text.size());
        return {copy, text.size()};
    }

    // Raw room, for whoever constructs and destroys what lives in it.
    void* allocate(std::size_t size, std::size_t alignment) {
        const std::size_t padding = (alignment - reinterpret_cast<std::uintptr_t>(free_) % alignment) % alignment;
        if (!free_ || left_ < padding + size)
            return allocateInNewBlock(size, alignment);
        std::byte* start = free_ + padding;
        free_ = start + size;
        left_ -= padding + size;
        return start;
    }

private:
    void* allocateInNewBlock(std::size_t size, std::size_t alignment);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextBlock_;
};

} // namespace kv
