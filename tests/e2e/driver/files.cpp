/*
 * Builds paths and reads or writes whole files through the Win32 API. Failed system calls come
 * back as false or as an empty optional, so callers have to check the result.
 */
#include "driver/files.h"

#include <windows.h>

namespace e2e {

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
    // An empty folder gives the bare name, since a leading backslash would point to the drive's
    // root.
    if (folder.empty() || folder.back() == L'\\')
        return folder + name;
    return folder + L"\\" + name;
}

bool FileExists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // Folders have valid attributes too, so the directory bit has to be ruled out.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    // Sharing everything: the program under test may be writing or replacing the file.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char chunk[65536];
    DWORD read = 0;
    bool ok = true;
    // A successful read of zero bytes marks the end of the file. A failed read also ends the loop,
    // and ok keeps the two apart so that partial content is not returned.
    while ((ok = ::ReadFile(file, chunk, sizeof chunk, &read, nullptr) != FALSE) && read > 0)
        bytes.append(chunk, read);
    ::CloseHandle(file);
    if (!ok)
        return std::nullopt;
    return bytes;
}

bool WriteFileBytes(const std::wstring& path, std::string_view bytes) {
    // Share mode 0 makes this fail while another handle has the file open for reading or writing.
    // CREATE_ALWAYS empties an existing file before the new bytes go in.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok =
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    ::CloseHandle(file);
    return ok;
}

bool CreateFolder(const std::wstring& path) {
    return ::CreateDirectoryW(path.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

} // namespace e2e
