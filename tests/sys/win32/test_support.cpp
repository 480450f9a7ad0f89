#include "test_support.h"

#include "sys/win32/system_info.h"
#include "sys/win32/text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <windows.h>

namespace kv::test {
namespace {

// Deletes depth first, because RemoveDirectoryW removes empty folders only. Results are not
// checked: an entry that cannot be deleted stays, and so do the folders above it.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            // Every folder lists itself and its parent; following them would recurse without end
            // or leave the tree.
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            // DeleteFileW refuses a read-only file, so the attributes are reset first.
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else if (SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL))
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &entry));
        // An open search handle keeps the folder in use, so it is closed before the folder is
        // removed.
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace

TestFolder::TestFolder() {
    wchar_t temporary[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    static unsigned counter = 0;
    const std::wstring folder = std::wstring(temporary, length) + L"kv-sys-test-" +
                                std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    if (!CreateDirectoryW(folder.c_str(), nullptr))
        throw std::runtime_error("cannot create the test folder");
    path_ = sys::win32::Narrow(folder);
}

TestFolder::~TestFolder() {
    RemoveTree(sys::win32::Wide(path_));
}

std::string TestFolder::listing() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(sys::win32::Wide(path_ + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = sys::win32::Narrow(entry.cFileName);
            if (name != "." && name != "..")
                names.push_back(name);
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

void WriteFileDirectly(const std::string& path, const std::string& content) {
    const HANDLE file = CreateFileW(sys::win32::Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot write a test file");
    DWORD written = 0;
    const BOOL ok = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
    if (!ok || written != content.size())
        throw std::runtime_error("cannot write a test file");
}

std::string BesideTestProgram(const std::string& name) {
    const std::string self = sys::win32::Win32SystemInfo().executablePath();
    return self.substr(0, self.rfind('\\') + 1) + name;
}

std::wstring NameOfThisRun(const wchar_t* stem) {
    // The same stem gives the same name throughout one run, so two objects alive together need
    // different stems.
    return stem + std::to_wstring(GetCurrentProcessId());
}

bool RunningUnderWine() {
    // ntdll is loaded in every process and GetModuleHandleW adds no reference, so there is nothing
    // to free. Wine's ntdll exports wine_get_version, and that of Windows does not.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace kv::test
