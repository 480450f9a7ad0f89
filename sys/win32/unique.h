#pragma once
// The one owner type for the handles of the system: it releases its handle once, moves, and
// cannot be copied. Each kind of handle brings the function object that releases it.

#include <utility>

namespace kv::sys::win32 {

template <class Handle, class Release> class Unique {
public:
    Unique() = default;
    explicit Unique(Handle handle) : handle_(handle) {}
    ~Unique() { reset(); }
    Unique(Unique&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    Unique& operator=(Unique&& other) noexcept {
        if (this != &other)
            reset(std::exchange(other.handle_, Handle{}));
        return *this;
    }
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }
    void reset(Handle handle = Handle{}) {
        if (handle_ != Handle{})
            Release{}(handle_);
        handle_ = handle;
    }

private:
    Handle handle_{};
};

} // namespace kv::sys::win32
