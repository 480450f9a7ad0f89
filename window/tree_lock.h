#pragma once
// The walks over the tree that let messages run meanwhile (the refresh through its message boxes,
// the icon saving between nodes, the item editor through its modal loop) hold this lock, and
// every command that would reload, clear or edit the tree asks it first: a timer's refresh or a
// click that arrives then must not pull the tree, or the record being edited, from under them.

#include "core/scoped_flag.h"

namespace kv {

class TreeLock {
public:
    bool locked() const { return locked_; }
    // Locks the tree for the life of the returned guard, also when an error leaves the scope.
    [[nodiscard]] ScopedFlag hold() { return ScopedFlag(locked_); }

private:
    bool locked_ = false;
};

} // namespace kv
