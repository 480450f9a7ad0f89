#include "arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kv {

void* Arena::allocate(std::size_t size, std::size_t alignment) {
    std::size_t padding = (alignment - reinterpret_cast<std::uintptr_t>(free_) % alignment) % alignment;
    if (!free_ || left_ < padding + size) {
        const std::size_t block = std::max(nextBlock_, size + alignment);
        free_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(block)).get();
        left_ = block;
        nextBlock_ = block * 2;
        padding = (alignment - reinterpret_cast<std::uintptr_t>(free_) % alignment) % alignment;
    }
    std::byte* start = free_ + padding;
    free_ = start + size;
    left_ -= padding + size;
    return start;
}

std::string_view Arena::keep(std::string_view text) {
    if (text.empty())
        return {};
    char* copy = allocateArray<char>(text.size());
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
}

} // namespace kv
