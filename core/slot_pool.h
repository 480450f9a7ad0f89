#pragma once
// Room for objects of one type that come and go one at a time, such as the nodes of a tree: taken
// from an arena in large blocks, and a slot given back is taken again before the arena grows. A
// tree that is cleared and filled anew therefore allocates nothing the second time.

#include "arena.h"

#include <cstddef>
#include <vector>

namespace kv {

template <typename T> class SlotPool {
public:
    explicit SlotPool(std::size_t firstBlock = 16 * 1024) : arena_(firstBlock) {}

    // Uninitialised room for one T.
    void* take() {
        if (free_.empty())
            return arena_.allocate(sizeof(T), alignof(T));
        void* slot = free_.back();
        free_.pop_back();
        return slot;
    }

    // Destroys the object and keeps its room for the next one.
    void give(T* object) {
        object->~T();
        free_.push_back(object);
    }

private:
    Arena arena_;
    std::vector<void*> free_;
};

} // namespace kv
