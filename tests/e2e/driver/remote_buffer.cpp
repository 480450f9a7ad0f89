/*
 * Owns a block of memory in the process behind a window. The constructor opens the process and
 * reserves the block, Write and Read copy bytes across, and the destructor gives both back. Put
 * and Get build on these copies, which throw when the range does not fit or not all bytes were
 * transferred.
 */
#include "driver/remote_buffer.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace e2e {

RemoteBuffer::RemoteBuffer(HWND window, std::size_t size) : size_(size) {
    DWORD id = 0;
    ::GetWindowThreadProcessId(window, &id);
    // VM_OPERATION is needed to reserve and free the memory, the other two rights to copy in and
    // out.
    process_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (!process_)
        throw std::runtime_error("OpenProcess failed with error " + std::to_string(::GetLastError()));
    address_ = ::VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!address_) {
        // Saved first, since CloseHandle may change the last error. The handle is closed here
        // because no destructor runs for an object whose constructor throws.
        const DWORD error = ::GetLastError();
        ::CloseHandle(process_);
        throw std::runtime_error("VirtualAllocEx failed with error " + std::to_string(error));
    }
}

RemoteBuffer::~RemoteBuffer() {
    ::VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    ::CloseHandle(process_);
}

void RemoteBuffer::Write(std::size_t offset, std::span<const std::byte> bytes) {
    // In a buffer of 16 bytes, offset 8 takes up to 8 bytes; 9 would throw.
    if (offset + bytes.size() > size_)
        throw std::out_of_range("write beyond the remote buffer");
    SIZE_T written = 0;
    if (!::WriteProcessMemory(process_, At(offset), bytes.data(), bytes.size(), &written) || written != bytes.size())
        throw std::runtime_error("WriteProcessMemory failed with error " + std::to_string(::GetLastError()));
}

std::vector<std::byte> RemoteBuffer::Read(std::size_t offset, std::size_t size) const {
    if (offset + size > size_)
        throw std::out_of_range("read beyond the remote buffer");
    std::vector<std::byte> bytes(size);
    SIZE_T read = 0;
    if (!::ReadProcessMemory(process_, At(offset), bytes.data(), size, &read) || read != size)
        throw std::runtime_error("ReadProcessMemory failed with error " + std::to_string(::GetLastError()));
    return bytes;
}

} // namespace e2e
