/*
 * Starts a new block when the current one cannot hold a request.
 */
#include "arena.h"

#include <algorithm>

namespace kv {

void* Arena::allocateInNewBlock(std::size_t size, std::size_t alignment) {
    // The added alignment covers the padding, so the retry below fits.
    const std::size_t block = std::max(nextBlock_, size + alignment);
    free_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(block)).get();
    left_ = block;
    nextBlock_ = block * 2;
    return allocate(size, alignment);
}

} // namespace kv
