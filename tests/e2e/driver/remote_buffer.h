#pragma once
// Memory inside another process. The common controls take pointers in their messages and the
// system copies nothing across processes for them, so the structure a message points to has to
// live in the target process: written there before the message, read back after it.

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace e2e {

class RemoteBuffer {
public:
    // Reserves `size` bytes in the process that owns `window`; throws std::runtime_error when
    // the process cannot be opened or the memory not reserved.
    RemoteBuffer(HWND window, std::size_t size);
    ~RemoteBuffer();
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    // The buffer's address in the target process, at `offset`: what goes into the message.
    void* At(std::size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
    LPARAM Param(std::size_t offset = 0) const { return reinterpret_cast<LPARAM>(At(offset)); }

    void Write(std::size_t offset, std::span<const std::byte> bytes);
    std::vector<std::byte> Read(std::size_t offset, std::size_t size) const;

    template <class T> void Put(std::size_t offset, const T& value) {
        Write(offset, std::as_bytes(std::span(&value, 1)));
    }
    template <class T> T Get(std::size_t offset) const {
        T value{};
        const auto bytes = Read(offset, sizeof(T));
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace e2e
