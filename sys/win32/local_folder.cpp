/*
 * Keeps files and subfolders by name inside one program folder, and writes dates and times in a
 * locale's form. Every operation on a name first asks programFolder() for the root, which makes
 * the folder if need be and comes back empty when it cannot be used. Reading and writing then
 * throw with the caller's name and the system's error text, while listing and removing quietly do
 * nothing. Replacing builds on writing: a complete new file is moved over the old one.
 */
#include "local_folder.h"

#include <knownfolders.h>
#include <shlobj.h>

#include "core/errors.h"
#include "error_text.h"
#include "kernel_and_icon_handles.h"
#include "text.h"
#include "whole_file.h"

#include <cwchar>

namespace kv::sys::win32 {
namespace {

constexpr wchar_t kProgramFolder[] = L"kvilon";

// Asks twice through one lambda: first without a buffer for the length, then for the text. That
// length counts the ending zero: for "14:05:09" it is 9, and the resize at the end cuts the string
// to its 8 characters. Empty when either call fails.
std::wstring Formatted(LCID locale, const SYSTEMTIME& moment, bool date) {
    const auto format = [&](wchar_t* buffer, int length) {
        return date ? GetDateFormatW(locale, DATE_SHORTDATE, &moment, nullptr, buffer, length)
                    : GetTimeFormatW(locale, 0, &moment, nullptr, buffer, length);
    };
    const int length = format(nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring buffer(static_cast<std::size_t>(length), L'\0');
    if (format(buffer.data(), length) <= 0)
        return {};
    buffer.resize(std::wcslen(buffer.c_str()));
    return buffer;
}

// INVALID_FILE_ATTRIBUTES has every bit set, so a caller must rule it out first, or a missing path
// would pass for a folder.
bool IsFolder(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A symbolic link or a junction, of a file or of a folder.
bool IsLink(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::wstring LocalApplicationData() {
    PWSTR found = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &found);
    std::wstring folder;
    if (SUCCEEDED(result) && found)
        folder = found;
    // The buffer is the caller's to free whether or not the call succeeded; freeing null does
    // nothing.
    CoTaskMemFree(found);
    return folder;
}

// Calls `visit` with every entry of `folder` (with its trailing backslash) but "." and "..".
template <class Visit> void ForEachEntry(const std::wstring& folder, Visit&& visit) {
    WIN32_FIND_DATAW entry;
    const HANDLE found = FindFirstFileW((folder + L'*').c_str(), &entry);
    if (found == INVALID_HANDLE_VALUE)
        return;
    // Owned only after the check above, because a failed search is INVALID_HANDLE_VALUE and not
    // null. The owner also ends the search when `visit` throws.
    const UniqueSearch search(found);
    do {
        if (std::wcscmp(entry.cFileName, L".") != 0 && std::wcscmp(entry.cFileName, L"..") != 0)
            visit(entry);
    } while (FindNextFileW(search.get(), &entry));
}

// Removes a file, a link or a folder with all it holds, as far as it can. A link, to a folder or
// to a file, is removed as a link, whether it is the path itself or met inside: what it points
// to is not ours.
void RemoveTree(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if (!IsFolder(attributes)) {
        // A read-only file cannot be deleted, so its attributes are reset first.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
        return;
    }
    if (!IsLink(attributes)) {
        const std::wstring inside = path + L'\\';
        ForEachEntry(inside, [&](const WIN32_FIND_DATAW& entry) { RemoveTree(inside + entry.cFileName); });
    }
    // Works only on an empty folder or a link: if something inside could not be deleted, this
    // fails too and the folder stays, without a report.
    RemoveDirectoryW(path.c_str());
}

} // namespace

std::wstring Win32LocalFolder::programFolder() const {
    std::wstring folder = parent_.empty() ? LocalApplicationData() : parent_;
    if (folder.empty())
        return {};
    folder += L'\\';
    folder += kProgramFolder;
    // ERROR_ALREADY_EXISTS is also what a plain file of that name gives, so the attributes are
    // checked next.
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return {};
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !IsFolder(attributes) || IsLink(attributes))
        return {};
    return folder + L'\\';
}

// Asking has an effect: the program's folder is made if it was missing.
bool Win32LocalFolder::available() {
    return !programFolder().empty();
}

std::vector<std::string> Win32LocalFolder::subfolders() {
    std::vector<std::string> names;
    const std::wstring root = programFolder();
    if (root.empty())
        return names;
    // Only the first level is listed, and plain files are left out.
    ForEachEntry(root, [&](const WIN32_FIND_DATAW& entry) {
        if (IsFolder(entry.dwFileAttributes))
            names.push_back(Narrow(entry.cFileName));
    });
    return names;
}

void Win32LocalFolder::makeSubfolder(const std::string& name) {
    const std::wstring root = programFolder();
    if (root.empty())
        throw CannotCreateFile(name, SystemErrorText(ERROR_PATH_NOT_FOUND));
    const std::wstring folder = root + Wide(name);
    // Each level in turn, from the program's folder down.
    for (std::size_t end = folder.find(L'\\', root.size());; end = folder.find(L'\\', end + 1)) {
        // For the name "a\b" the first pass makes root\a; the second finds no further backslash,
        // so substr takes the whole path and makes root\a\b. Levels that exist already are passed
        // over.
        const std::wstring level = folder.substr(0, end);
        if (!CreateDirectoryW(level.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            throw CannotCreateFile(name, SystemErrorText(GetLastError()));
        if (end == std::wstring::npos)
            break;
    }
}

void Win32LocalFolder::removeSubfolder(const std::string& name) {
    const std::wstring root = programFolder();
    // An empty name would stand for the root itself, and the whole program folder would be
    // removed.
    if (root.empty() || name.empty())
        return;
    RemoveTree(root + Wide(name));
}

std::string Win32LocalFolder::readFile(const std::string& name) {
    const std::wstring root = programFolder();
    if (root.empty())
        throw CannotOpenFile(name, SystemErrorText(ERROR_PATH_NOT_FOUND));
    const UniqueHandle file = OpenToReadWhole(root + Wide(name));
    if (!file)
        throw CannotOpenFile(name, SystemErrorText(GetLastError()));
    std::string content;
    DWORD error = ERROR_SUCCESS;
    if (!ReadWhole(file.get(), content, error))
        throw CannotOpenFile(name, SystemErrorText(error));
    return content;
}

void Win32LocalFolder::writeFile(const std::string& name, std::string_view content) {
    const std::wstring root = programFolder();
    if (root.empty())
        throw CannotCreateFile(name, SystemErrorText(ERROR_PATH_NOT_FOUND));
    const std::wstring path = root + Wide(name);
    DWORD error = ERROR_SUCCESS;
    {
        // The inner block closes the file before the deletion below: it is opened without sharing,
        // so it could not be deleted while this handle is open. When the opening itself fails, the
        // throw skips the deletion and a file already there stays.
        const UniqueHandle file = OwnFile(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            throw CannotCreateFile(name, SystemErrorText(GetLastError()));
        if (WriteWhole(file.get(), content, error))
            return;
    }
    // A file cut short is no file of a copy.
    DeleteFileW(path.c_str());
    throw CannotCreateFile(name, SystemErrorText(error));
}

void Win32LocalFolder::replaceFile(const std::string& name, std::string_view content) {
    // Written whole beside it first: writeFile removes a file cut short.
    const std::string written = name + ".new";
    // If this throws, the file called `name` has not been touched; the error then carries the name
    // with ".new".
    writeFile(written, content);
    const std::wstring root = programFolder();
    const std::wstring from = root + Wide(written);
    // Both paths lie in the same folder, so this is a rename that puts the new file in the old
    // one's place.
    if (!MoveFileExW(from.c_str(), (root + Wide(name)).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Taken before DeleteFileW, which may set an error of its own.
        const DWORD error = GetLastError();
        DeleteFileW(from.c_str());
        throw CannotCreateFile(name, SystemErrorText(error));
    }
}

std::string Win32LocalFolder::nowText() {
    // One reading of the clock for the date and the time.
    SYSTEMTIME now;
    GetLocalTime(&now);
    return DateTimeText(LOCALE_USER_DEFAULT, now);
}

// A half that cannot be formatted is left empty; the blank between them stays.
std::string DateTimeText(LCID locale, const SYSTEMTIME& moment) {
    return Narrow(Formatted(locale, moment, true) + L' ' + Formatted(locale, moment, false));
}

} // namespace kv::sys::win32
