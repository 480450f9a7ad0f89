#include "local_folder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include "core/errors.h"
#include "error_text.h"
#include "text.h"

#include <cwchar>
#include <filesystem>
#include <system_error>

namespace kv::win32 {
namespace {

constexpr wchar_t kProgramFolder[] = L"kvilon";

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

} // namespace

std::string Win32LocalFolder::path() {
    PWSTR found = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &found);
    std::wstring folder;
    if (SUCCEEDED(result) && found)
        folder = found;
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
    std::error_code error;
    for (std::filesystem::directory_iterator entry(Wide(root), error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_directory(error))
            names.push_back(Narrow(entry->path().filename().wstring()));
    return names;
}

void Win32LocalFolder::makeSubfolder(const std::string& name) {
    const std::string folder = path() + name;
    std::error_code error;
    std::filesystem::create_directories(Wide(folder), error);
    if (error)
        throw CannotCreateFile(folder, SystemErrorText(static_cast<DWORD>(error.value())));
}

void Win32LocalFolder::removeSubfolder(const std::string& name) {
    const std::string root = path();
    if (root.empty() || name.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(Wide(root + name), ignored);
}

std::string Win32LocalFolder::nowText() {
    // One reading of the clock for the date and the time.
    SYSTEMTIME now;
    GetLocalTime(&now);
    return Narrow(FormattedNow(now, true) + L' ' + FormattedNow(now, false));
}

} // namespace kv::win32
