/*
 * Opens, reads and writes whole files through Win32 handles, looping because one call may move
 * fewer bytes than asked. On failure the error code is set, and a text being read may be left
 * partly filled.
 */
#include "whole_file.h"

#include <algorithm>

namespace kv::sys::win32 {

UniqueHandle OpenToReadWhole(const std::wstring& path) {
    // Without FILE_SHARE_WRITE the opening fails while someone has the file open for writing.
    return OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

bool ReadWhole(HANDLE file, std::string& content, DWORD& error) {
    // A device reads as an empty file or never answers, and a pipe waits for its writer.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        error = ERROR_BAD_DEVICE;
        return false;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
        error = GetLastError();
        return false;
    }
    content.assign(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(content.size() - filled, MAXDWORD));
        DWORD read = 0;
        if (!ReadFile(file, content.data() + filled, wanted, &read, nullptr)) {
            error = GetLastError();
            return false;
        }
        // The end came early, as when the file shrank after its size was taken; the resize below
        // cuts the unfilled zeros.
        if (read == 0)
            break;
        filled += read;
    }
    content.resize(filled);
    return true;
}

bool WriteWhole(HANDLE file, std::string_view content, DWORD& error) {
    constexpr std::size_t kChunk = 1 << 20;
    while (!content.empty()) {
        const auto size = static_cast<DWORD>(std::min(content.size(), kChunk));
        DWORD written = 0;
        if (!WriteFile(file, content.data(), size, &written, nullptr)) {
            error = GetLastError();
            return false;
        }
        // Advances by what was written, not by what was asked, so a short write resumes at the
        // right byte.
        content.remove_prefix(written);
    }
    return true;
}

} // namespace kv::sys::win32
