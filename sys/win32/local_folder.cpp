/*
 * Keeps a folder for the program under the user's local application data, creating it on demand,
 * and lists, makes and removes folders inside it. The other folder methods start from path(),
 * which gives an empty string when the folder cannot be had. Otherwise its result ends in a
 * backslash, so names are simply appended to it.
 */
#include "local_folder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include "core/errors.h"
#include "error_text.h"
#include "handles.h"
#include "text.h"

#include <cwchar>

namespace kv::win32 {
namespace {

constexpr wchar_t kProgramFolder[] = L"kvilon";

// Asks first for the length, which counts the closing null, then fills a buffer of that size. A
// time of 7 characters reports 8, and the resize cuts it back to 7. A failure gives empty text.
std::wstring FormattedNow(const SYSTEMTIME& now, bool date) {
    const auto format = [&](wchar_t* buffer, int length) {
        return date ? GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, buffer, length)
                    : GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, buffer, length);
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

// Calls `visit` with every entry of `folder` (with its trailing backslash) but "." and "..".
template <class Visit> void ForEachEntry(const std::wstring& folder, Visit&& visit) {
    WIN32_FIND_DATAW entry;
    const HANDLE found = FindFirstFileW((folder + L'*').c_str(), &entry);
    if (found == INVALID_HANDLE_VALUE)
        return;
    // Owned, so that the search is closed even when `visit` throws.
    const UniqueSearch search(found);
    do {
        if (std::wcscmp(entry.cFileName, L".") != 0 && std::wcscmp(entry.cFileName, L"..") != 0)
            visit(entry);
    } while (FindNextFileW(search.get(), &entry));
}

bool IsFolder(const WIN32_FIND_DATAW& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Removes a folder with all it holds, as far as it can. A link to a folder elsewhere is removed
// as a link: what it points to is not ours.
void RemoveTree(const std::wstring& folder) {
    const std::wstring inside = folder + L'\\';
    ForEachEntry(inside, [&](const WIN32_FIND_DATAW& entry) {
        const std::wstring path = inside + entry.cFileName;
        if (IsFolder(entry) && (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
            RemoveTree(path);
        } else if (IsFolder(entry)) {
            RemoveDirectoryW(path.c_str());
        } else {
            // DeleteFileW refuses a read-only file, so the attribute is cleared first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        }
    });
    RemoveDirectoryW(folder.c_str());
}

} // namespace

std::string Win32LocalFolder::path() {
    PWSTR found = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &found);
    std::wstring folder;
    if (SUCCEEDED(result) && found)
        folder = found;
    // The buffer must be freed even when the call failed; null is allowed here.
    CoTaskMemFree(found);
    if (folder.empty())
        return {};
    folder += L'\\';
    folder += kProgramFolder;
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return {};
    return Narrow(folder) + "\\";
}

std::vector<std::string> Win32LocalFolder::subfolders() {
    std::vector<std::string> names;
    const std::string root = path();
    if (root.empty())
        return names;
    ForEachEntry(Wide(root), [&](const WIN32_FIND_DATAW& entry) {
        if (IsFolder(entry))
            names.push_back(Narrow(entry.cFileName));
    });
    return names;
}

void Win32LocalFolder::makeSubfolder(const std::string& name) {
    const std::string root = path();
    const std::string folder = root + name;
    const std::wstring wide = Wide(folder);
    // Each level in turn, from the program's folder down.
    for (std::size_t end = wide.find(L'\\', Wide(root).size());; end = wide.find(L'\\', end + 1)) {
        const std::wstring level = wide.substr(0, end);
        if (!CreateDirectoryW(level.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            throw CannotCreateFile(folder, SystemErrorText(GetLastError()));
        if (end == std::wstring::npos)
            break;
    }
}

void Win32LocalFolder::removeSubfolder(const std::string& name) {
    const std::string root = path();
    // An empty name would make the path the program's folder itself and remove everything in it.
    if (root.empty() || name.empty())
        return;
    RemoveTree(Wide(root + name));
}

std::string Win32LocalFolder::nowText() {
    // One reading of the clock for the date and the time.
    SYSTEMTIME now;
    GetLocalTime(&now);
    return Narrow(FormattedNow(now, true) + L' ' + FormattedNow(now, false));
}

} // namespace kv::win32
