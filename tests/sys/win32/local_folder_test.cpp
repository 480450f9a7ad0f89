// The program's folder in the user's local application data: folders made level by level,
// listed, and removed with all they hold, a read-only file and a nested folder included; a link
// removed as a link, never through it; files read and written by their names within it, whatever
// letters its own path holds; and the time of a copy as the user's locale writes it.
#include "sys/win32/local_folder.h"

#include "core/errors.h"
#include "sys/win32/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace kv::sys::win32 {
namespace {

using test::NameOfThisRun;
using test::RunningUnderWine;

bool Listed(Win32LocalFolder& local, const std::string& name) {
    const std::vector<std::string> names = local.subfolders();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteDirectly(const std::wstring& path, const std::string& content) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

// A folder of the test's own to make the program's folder in, whose name holds letters that
// Windows-1251 has not, as a profile's path may.
struct LocalFolderTest : ::testing::Test {
    LocalFolderTest() { CreateDirectoryW(parent.c_str(), nullptr); }

    test::TestFolder folder;
    const std::wstring parent = Wide(folder.path()) + L"\\\u0141\u00f3d\u017a";
    const std::wstring root = parent + L"\\kvilon\\";
    Win32LocalFolder local{parent};
};

TEST_F(LocalFolderTest, MakesListsAndRemovesItsSubfoldersWithAllTheyHold) {
    ASSERT_TRUE(local.available());
    local.makeSubfolder("copy\\ico\\deep");
    ASSERT_TRUE(Exists(root + L"copy\\ico\\deep"));
    WriteDirectly(root + L"copy\\menu.ini", "[GLOBAL]\r\n");
    WriteDirectly(root + L"copy\\ico\\deep\\a.ico", "x");
    SetFileAttributesW((root + L"copy\\menu.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(Listed(local, "copy"));

    local.removeSubfolder("copy");
    EXPECT_FALSE(Exists(root + L"copy"));
    EXPECT_FALSE(Listed(local, "copy"));
}

TEST_F(LocalFolderTest, ReadsAndWritesItsFilesByTheirNamesWithinIt) {
    local.makeSubfolder("copy\\ico");
    local.writeFile("copy\\ico\\a.ico", "first");
    local.writeFile("copy\\ico\\a.ico", std::string("second\0!", 8));
    EXPECT_TRUE(Exists(root + L"copy\\ico\\a.ico"));
    EXPECT_EQ(local.readFile("copy\\ico\\a.ico"), std::string("second\0!", 8));

    EXPECT_THROW(local.readFile("copy\\missing.ico"), FileOpenError);
    EXPECT_THROW(local.writeFile("missing\\a.ico", "x"), FileCreateError);
    EXPECT_FALSE(Exists(root + L"missing"));
}

TEST_F(LocalFolderTest, ReplacesAFileInOneStepAndLeavesNothingBeside) {
    local.replaceFile("domain.txt", "first");
    local.replaceFile("domain.txt", "second");
    EXPECT_EQ(local.readFile("domain.txt"), "second");
    EXPECT_FALSE(Exists(root + L"domain.txt.new"));
    // A name it cannot replace leaves no half-written file of its own.
    local.makeSubfolder("taken");
    EXPECT_THROW(local.replaceFile("taken", "x"), FileCreateError);
    EXPECT_FALSE(Exists(root + L"taken.new"));
}

TEST_F(LocalFolderTest, SaysWhyItCannotMakeAFolderWhereAFileStands) {
    ASSERT_TRUE(local.available());
    WriteDirectly(root + L"file", "not a folder");
    EXPECT_THROW(local.makeSubfolder("file\\ico"), FileCreateError);
}

TEST(Win32LocalFolder, LiesInTheUsersLocalApplicationData) {
    Win32LocalFolder local;
    ASSERT_TRUE(local.available());
    const std::string name = Narrow(NameOfThisRun(L"copy"));
    local.makeSubfolder(name);
    PWSTR data = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &data)));
    const std::wstring made = std::wstring(data) + L"\\kvilon\\" + Wide(name);
    CoTaskMemFree(data);
    EXPECT_TRUE(Exists(made));
    local.removeSubfolder(name);
    EXPECT_FALSE(Exists(made));
}

// A link to a folder, made by the test; none where the system lets the test make none.
class FolderLink {
public:
    FolderLink(const std::wstring& link, const std::wstring& target) : link_(link) {
        if (RunningUnderWine()) {
            // Wine makes no link of its own, but shows a link of the Unix file system as one.
            run(L"Z:\\bin\\ln -s " + UnixName(target) + L" " + UnixName(link));
            // Wine does not wait for the end of a Unix program, only for the link it makes.
            WaitFor([this] { return made(); });
        } else {
            CreateSymbolicLinkW(link.c_str(), target.c_str(),
                                SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
        }
    }
    ~FolderLink() {
        if (RunningUnderWine()) {
            run(L"Z:\\bin\\rm -f " + UnixName(link_));
            WaitFor([this] { return !made(); });
        } else {
            RemoveDirectoryW(link_.c_str());
        }
    }
    FolderLink(const FolderLink&) = delete;
    FolderLink& operator=(const FolderLink&) = delete;

    bool made() const {
        const DWORD attributes = GetFileAttributesW(link_.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    }

private:
    // The path as Wine's Unix side names it (in UTF-8 there), quoted.
    static std::wstring UnixName(const std::wstring& path) {
        using UnixFileName = char*(CDECL*)(LPCWSTR);
        const auto unixName = reinterpret_cast<UnixFileName>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
        char* name = unixName ? unixName(path.c_str()) : nullptr;
        if (!name)
            return {};
        std::wstring wide(std::strlen(name), L'\0');
        wide.resize(static_cast<std::size_t>(
            MultiByteToWideChar(CP_UTF8, 0, name, -1, wide.data(), static_cast<int>(wide.size() + 1)) - 1));
        HeapFree(GetProcessHeap(), 0, name);
        return L'"' + wide + L'"';
    }
    // Until the condition holds, or for ten seconds at most.
    template <class Condition> static void WaitFor(Condition&& condition) {
        const ULONGLONG deadline = GetTickCount64() + 10'000;
        while (!condition() && GetTickCount64() < deadline)
            Sleep(1);
    }
    static void run(std::wstring command) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return;
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    std::wstring link_;
};

// What a link points to is not the program's: removing goes round it, whether the link stands
// at the top of the program's folder, inside a copy, or is the program's folder itself.
TEST_F(LocalFolderTest, RemovesALinkAsALinkAndNothingThatItPointsTo) {
    const std::wstring target = Wide(folder.path()) + L"\\target";
    CreateDirectoryW(target.c_str(), nullptr);
    WriteDirectly(target + L"\\keep.txt", "not ours");
    ASSERT_TRUE(local.available());
    local.makeSubfolder("copy");
    const FolderLink top(root + L"top", target);
    const FolderLink inside(root + L"copy\\inside", target);
    if (!top.made() || !inside.made())
        GTEST_SKIP() << "the system lets this test make no link";
    ASSERT_TRUE(Listed(local, "top"));

    local.removeSubfolder("top");
    local.removeSubfolder("copy");
    EXPECT_TRUE(Exists(target + L"\\keep.txt"));
    // Wine cannot remove a link of the Unix file system, nor so the folder that holds one;
    // Windows removes them.
    if (!RunningUnderWine()) {
        EXPECT_FALSE(Exists(root + L"top"));
        EXPECT_FALSE(Exists(root + L"copy"));
    }

    // A program's folder that is a link is none: nothing in it is listed, read, written or removed.
    const std::wstring linkedParent = Wide(folder.path()) + L"\\linked";
    CreateDirectoryW(linkedParent.c_str(), nullptr);
    const FolderLink linkedRoot(linkedParent + L"\\kvilon", target);
    ASSERT_TRUE(linkedRoot.made());
    CreateDirectoryW((target + L"\\sub").c_str(), nullptr);
    WriteDirectly(target + L"\\sub\\keep.txt", "not ours either");
    Win32LocalFolder linked{linkedParent};
    EXPECT_FALSE(linked.available());
    EXPECT_TRUE(linked.subfolders().empty());
    linked.removeSubfolder("sub");
    EXPECT_TRUE(Exists(target + L"\\sub\\keep.txt"));
    EXPECT_THROW(linked.writeFile("sub\\new.txt", "x"), FileCreateError);
    EXPECT_THROW(linked.readFile("sub\\keep.txt"), FileOpenError);
}

TEST(Win32LocalFolder, WritesItsTimeAsTheUsersLocaleWritesDateAndTime) {
    const SYSTEMTIME moment{2027, 1, 6, 2, 12, 18, 2, 0};
    EXPECT_EQ(DateTimeText(MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), SORT_DEFAULT), moment),
              "02.01.2027 12:18:02");
    // The user's own: the locale's short date and its time, with every digit of the seconds.
    wchar_t date[80];
    wchar_t time[80];
    ASSERT_GT(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &moment, nullptr, date, 80), 0);
    ASSERT_GT(GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &moment, nullptr, time, 80), 0);
    const std::string expected = Narrow(date) + " " + Narrow(time);
    EXPECT_EQ(DateTimeText(LOCALE_USER_DEFAULT, moment), expected);
    EXPECT_NE(expected.find("18"), std::string::npos) << expected;
    EXPECT_NE(expected.find("02", expected.find("18") + 2), std::string::npos) << expected;

    // The folder's own reading of the clock gives the same text as that moment would.
    Win32LocalFolder local;
    for (;;) {
        SYSTEMTIME before;
        GetLocalTime(&before);
        const std::string now = local.nowText();
        SYSTEMTIME after;
        GetLocalTime(&after);
        if (before.wSecond != after.wSecond)
            continue;
        EXPECT_EQ(now, DateTimeText(LOCALE_USER_DEFAULT, before));
        break;
    }
}

} // namespace
} // namespace kv::sys::win32
