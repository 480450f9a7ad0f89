#include "file_system.h"

#include "core/errors.h"
#include "core/zero_in_path.h"
#include "error_text.h"
#include "file_replace.h"
#include "kernel_and_icon_handles.h"
#include "network_errors.h"
#include "retry.h"
#include "sys/device_names.h"
#include "sys/server_did_not_answer.h"
#include "text.h"
#include "whole_file.h"
#include "write_access.h"

#include <optional>

namespace kv::sys::win32 {
namespace {

// A reader may meet the file held by a writer that puts a new one in place, and, when a writer
// has to move a held file aside, no file for a moment.
bool PassingForAReader(DWORD error) {
    return HeldByAnother(error) || error == ERROR_FILE_NOT_FOUND;
}

std::optional<DWORD> AttributesOf(const std::string& path) {
    if (HoldsAZero(path))
        return std::nullopt;
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return attributes;
    const DWORD error = GetLastError();
    if (ServerGaveNoAnswer(error))
        throw sys::ServerDidNotAnswer(SystemErrorText(error));
    return std::nullopt;
}

std::uint64_t Wide64(DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// File times count 100 ns; a server's time ahead of ours leaves the stamp unsettled.
FileStamp StampOf(DWORD sizeHigh, DWORD sizeLow, const FILETIME& lastWrite) {
    const std::uint64_t changed = Wide64(lastWrite.dwHighDateTime, lastWrite.dwLowDateTime);
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const std::uint64_t settledFrom =
        changed + static_cast<std::uint64_t>(std::chrono::nanoseconds(kCoarsestStampTime).count() / 100);
    return FileStamp{Wide64(sizeHigh, sizeLow), static_cast<std::int64_t>(changed),
                     Wide64(now.dwHighDateTime, now.dwLowDateTime) >= settledFrom};
}

} // namespace

bool Win32FileSystem::fileExists(const std::string& path) {
    // Windows answers for a device name as for a file; what reads it may never see it end.
    if (sys::NamesADevice(path))
        return false;
    const std::optional<DWORD> attributes = AttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::folderExists(const std::string& path) {
    const std::optional<DWORD> attributes = AttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<FileStamp> Win32FileSystem::stampOf(const std::string& path) {
    if (HoldsAZero(path) || sys::NamesADevice(path))
        return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    return StampOf(data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime);
}

std::optional<std::vector<ListedFile>> Win32FileSystem::listFiles(const std::string& folder) {
    if (HoldsAZero(folder))
        return std::nullopt;
    std::wstring pattern = Wide(folder);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/')
        pattern.push_back(L'\\');
    pattern.push_back(L'*');
    WIN32_FIND_DATAW entry;
    // The short names are not asked for, and the entries come in large batches: fewer round trips
    // to a share.
    const HANDLE found = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                          FIND_FIRST_EX_LARGE_FETCH);
    if (found == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (ServerGaveNoAnswer(error))
            throw sys::ServerDidNotAnswer(SystemErrorText(error));
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::vector<ListedFile>{};
        return std::nullopt;
    }
    const UniqueSearch search(found);
    std::vector<ListedFile> listed;
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            listed.push_back(
                {Narrow(entry.cFileName), StampOf(entry.nFileSizeHigh, entry.nFileSizeLow, entry.ftLastWriteTime)});
    } while (FindNextFileW(search.get(), &entry));
    const DWORD error = GetLastError();
    if (error == ERROR_NO_MORE_FILES)
        return listed;
    if (ServerGaveNoAnswer(error))
        throw sys::ServerDidNotAnswer(SystemErrorText(error));
    return std::nullopt;
}

std::string Win32FileSystem::readFile(const std::string& path) {
    if (HoldsAZero(path))
        throw CannotOpenFile(ZerosShown(path), SystemErrorText(ERROR_FILE_NOT_FOUND));
    // Opening a serial port may itself never return.
    if (sys::NamesADevice(path))
        throw CannotOpenFile(path, SystemErrorText(ERROR_BAD_DEVICE));
    const std::wstring name = Wide(path);
    UniqueHandle file;
    DWORD error = 0;
    const bool opened = CallRetryingWhile(
        PassingForAReader,
        [&] {
            file = OpenToReadWhole(name);
            return static_cast<bool>(file);
        },
        error);
    if (!opened)
        throw CannotOpenFile(path, SystemErrorText(error));
    std::string content;
    if (!ReadWhole(file.get(), content, error))
        throw CannotOpenFile(path, SystemErrorText(error));
    return content;
}

void Win32FileSystem::replaceFile(const std::string& path, std::string_view content) {
    if (HoldsAZero(path))
        throw CannotCreateFile(ZerosShown(path), SystemErrorText(ERROR_PATH_NOT_FOUND));
    const std::wstring target = Wide(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    DWORD error = ERROR_SUCCESS;
    if (attributes != INVALID_FILE_ATTRIBUTES)
        error = WhyNotReplaceable(target, attributes);
    if (error != ERROR_SUCCESS || !WriteInPlace(path, attributes, content, error))
        throw CannotCreateFile(path, SystemErrorText(error));
    sweeps_.sweepFolderOf(path, RemoveStaleTemporaries);
}

} // namespace kv::sys::win32
