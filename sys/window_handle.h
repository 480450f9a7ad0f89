#pragma once
// A window of the window system, as an opaque value: the portable layers pass it on (the owner of
// a shell call, the window that a second launcher brings forward) without knowing what it is.

#include <cstdint>

namespace kv::sys {

struct WindowHandle {
    std::uintptr_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const WindowHandle&) const = default;
};

} // namespace kv::sys
