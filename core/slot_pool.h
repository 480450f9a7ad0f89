#pragma once
// Room for objects of one type that come and go one at a time, such as the nodes of a tree: taken
// from an arena in large blocks, and a slot given back is taken again before the arena grows. A
// tree that is cleared and filled anew therefore allocates nothing the second time.
//
// Under AddressSanitizer a slot given back stays poisoned until it is taken again: a node used
// after its removal would otherwise read a live slot of the pool, and no error would show.

#include "arena.h"

#include <cstddef>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KV_SLOT_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_SLOT_POOL_POISONS 1
#endif
#endif

#ifdef KV_SLOT_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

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
        unpoison(slot);
        return slot;
    }

    // Destroys the object and keeps its room for the next one.
    void give(T* object) {
        object->~T();
        free_.push_back(object);
        poison(object);
    }

private:
#ifdef KV_SLOT_POOL_POISONS
    static void poison(void* slot) {
        ASAN_POISON_MEMORY_REGION(slot, sizeof(T));
    }
    static void unpoison(void* slot) {
        ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(T));
    }
#else
    static void poison(void*) {}
    static void unpoison(void*) {}
#endif

    Arena arena_;
    std::vector<void*> free_;
};

} // namespace kv
