#include "sys/win32/file_system.h"

#include "core/cp1251.h"
#include "core/errors.h"
#include "sys/dead_server_cache.h"
#include "sys/win32/error_text.h"
#include "sys/win32/kernel_and_icon_handles.h"
#include "sys/win32/network_errors.h"
#include "sys/win32/text.h"
#include "test_support.h"
#include "tests/common/error_text.h"
#include "tests/common/stale_temporary_cases.h"

#include "core/temporary_files.h"

#include <gtest/gtest.h>

#include <aclapi.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kv::sys::win32 {
namespace {

// A reader of another program that holds the file open with the given sharing.
UniqueHandle HoldOpen(const std::string& path, DWORD sharing) {
    // Others are allowed only what `sharing` names: without FILE_SHARE_DELETE the file can be
    // neither renamed nor deleted while the handle lives.
    return OwnFile(
        CreateFileW(Wide(path).c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Reads at most 256 bytes from the handle's current position; if the read fails, `read` stays 0
// and the text is empty.
std::string ReadThrough(HANDLE file) {
    char buffer[256];
    DWORD read = 0;
    ReadFile(file, buffer, sizeof buffer, &read, nullptr);
    return std::string(buffer, read);
}

using test::ErrorText;

TEST(Win32FileSystem, TellsFilesFromFoldersAndFromNothing) {
    test::TestFolder folder;
    test::WriteFileDirectly(folder.file("menu.ini"), "");
    CreateDirectoryW(Wide(folder.file("ico")).c_str(), nullptr);
    // Names match without regard to case, a folder may end in a backslash, and a path that goes
    // through a file counts as missing.
    const struct {
        std::string path;
        bool file;
        bool folder;
    } cases[] = {
        {folder.file("menu.ini"), true, false},
        {folder.file("MENU.INI"), true, false},
        {folder.file("ico"), false, true},
        {folder.file("ico\\"), false, true},
        {folder.file("missing.ini"), false, false},
        {folder.file("missing\\menu.ini"), false, false},
        {folder.file("menu.ini\\inside"), false, false},
    };
    Win32FileSystem files;
    for (const auto& c : cases) {
        EXPECT_EQ(files.fileExists(c.path), c.file) << c.path;
        EXPECT_EQ(files.folderExists(c.path), c.folder) << c.path;
    }
}

// The listing gives the files of the folder alone, in the names' own letter case, each with the
// size and time that its own stamp gives.
TEST(Win32FileSystem, ListsTheFilesOfAFolderWithTheirStamps) {
    test::TestFolder folder;
    CreateDirectoryW(Wide(folder.file("ico")).c_str(), nullptr);
    CreateDirectoryW(Wide(folder.file("ico\\sub")).c_str(), nullptr);
    test::WriteFileDirectly(folder.file("ico\\Editor.ico"), "EDITOR ICON");
    test::WriteFileDirectly(folder.file(std::string("ico\\стандарт.ico"_cp)), "ICON");
    test::WriteFileDirectly(folder.file("ico\\sub\\inner.ico"), "INNER");
    const std::vector<std::string> iconFiles{"Editor.ico", std::string("стандарт.ico"_cp)};
    const struct {
        std::string folder;
        std::optional<std::vector<std::string>> names;
    } cases[] = {
        {folder.file("ico"), iconFiles},
        {folder.file("ico\\"), iconFiles},
        {folder.file("ICO"), iconFiles},
        {folder.path(), std::vector<std::string>{}},
        {folder.file("missing"), std::vector<std::string>{}},
        {folder.file("missing\\deeper"), std::vector<std::string>{}},
    };
    Win32FileSystem files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::optional<std::vector<ListedFile>> listed = files.listFiles(c.folder);
        ASSERT_EQ(listed.has_value(), c.names.has_value());
        std::vector<std::string> names;
        for (const ListedFile& file : *listed) {
            names.push_back(file.name);
            const std::optional<FileStamp> asked = files.stampOf(folder.file("ico\\" + file.name));
            ASSERT_TRUE(asked) << file.name;
            EXPECT_EQ(file.stamp.size, asked->size) << file.name;
            EXPECT_EQ(file.stamp.changed, asked->changed) << file.name;
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, *c.names);
    }
}

TEST(Win32FileSystem, ReadsAWholeFileAsItsBytes) {
    test::TestFolder folder;
    std::string content = "[GLOBAL]\r\nCount=1\r\n" + std::string("name=Блокнот\r\n"_cp);
    while (content.size() < 200000)
        content += content; // more than one read of the reader's buffer
    const std::string path = folder.file(std::string("меню.ini"_cp));
    test::WriteFileDirectly(path, content);
    EXPECT_EQ(Win32FileSystem().readFile(path), content);
}

// Some shares keep a file's time to two seconds: only a stamp taken that long after the file's
// time is settled. A time ahead of ours, a server's whose clock runs ahead, is not.
TEST(Win32FileSystem, AStampIsSettledOnlyTwoSecondsAfterTheFilesTime) {
    constexpr std::int64_t kSecond = 10000000; // file times count 100 ns
    const auto now = [] {
        FILETIME time{};
        GetSystemTimeAsFileTime(&time);
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    };
    const struct {
        const char* name;
        std::int64_t offset;
        bool settled;
    } cases[] = {
        {"written ten seconds ago", -10 * kSecond, true},
        {"written just now", 0, false},
        {"ten seconds ahead of this clock", 10 * kSecond, false},
    };
    test::TestFolder folder;
    const std::string path = folder.file("menu.ini");
    test::WriteFileDirectly(path, "[GLOBAL]\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t changed = now() + c.offset;
        const auto bits = static_cast<std::uint64_t>(changed);
        const FILETIME time{static_cast<DWORD>(bits & 0xFFFFFFFFu), static_cast<DWORD>(bits >> 32)};
        {
            const UniqueHandle file = OwnFile(CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time));
        }
        const std::optional<FileStamp> stamp = Win32FileSystem().stampOf(path);
        const bool slowerThanTheGrain = now() - changed >= 2 * kSecond;
        ASSERT_TRUE(stamp.has_value());
        EXPECT_EQ(stamp->changed, changed);
        // A machine so loaded that the stamp came two seconds late has nothing to tell of "just now".
        if (c.offset != 0 || !slowerThanTheGrain) {
            EXPECT_EQ(stamp->settled, c.settled);
        }
    }
}

TEST(Win32FileSystem, ReadingAMissingFileGivesTheSystemsText) {
    test::TestFolder folder;
    const std::string path = folder.file("missing.ini");
    EXPECT_EQ(ErrorText<FileOpenError>([&] { Win32FileSystem().readFile(path); }),
              "Cannot open file \"" + path + "\". " + SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST(Win32FileSystem, ReplacesAFileWholeAndLeavesNothingElseBehind) {
    test::TestFolder folder;
    const std::string path = folder.file("menu.ini");
    Win32FileSystem files;
    // Nothing has that name yet, so the first call creates the file.
    files.replaceFile(path, "first");
    EXPECT_EQ(files.readFile(path), "first");
    files.replaceFile(path, "second, longer than the first");
    EXPECT_EQ(files.readFile(path), "second, longer than the first");
    files.replaceFile(path, "");
    EXPECT_EQ(files.readFile(path), "");
    EXPECT_EQ(folder.listing(), "menu.ini");
}

// A reader that holds the file all through the save: the old file is moved aside for the new one.
TEST(Win32FileSystem, ReplacesAFileThatAReaderWithOurSharingHoldsOpen) {
    test::TestFolder folder;
    const std::string path = folder.file("menu.ini");
    test::WriteFileDirectly(path, "old menu");
    Win32FileSystem files;
    // Sharing delete access is what lets the save move the open file aside.
    UniqueHandle reader = HoldOpen(path, FILE_SHARE_READ | FILE_SHARE_DELETE);
    ASSERT_TRUE(reader);

    files.replaceFile(path, "new menu");

    EXPECT_EQ(files.readFile(path), "new menu");
    EXPECT_EQ(ReadThrough(reader.get()), "old menu") << "the reader goes on with the file it opened";
    reader.reset();
    EXPECT_EQ(folder.listing(), "menu.ini") << "the old file goes when its reader lets it go";
}

// Returns the bytes of the owner's SID, or an empty vector on failure. The first call only asks
// for the size of the descriptor, the second fills it.
std::vector<BYTE> OwnerOf(const std::string& path) {
    DWORD size = 0;
    GetFileSecurityW(Wide(path).c_str(), OWNER_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<BYTE> descriptor(size);
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (size == 0 ||
        !GetFileSecurityW(Wide(path).c_str(), OWNER_SECURITY_INFORMATION, descriptor.data(), size, &size) ||
        !GetSecurityDescriptorOwner(descriptor.data(), &owner, &defaulted) || !owner)
        return {};
    // `owner` points into `descriptor`, so the SID is copied before that buffer goes.
    const auto* bytes = static_cast<const BYTE*>(owner);
    return std::vector<BYTE>(bytes, bytes + GetLengthSid(owner));
}

// Under Wine the rights to a file are its Unix owner and mode: a file of another Unix user with
// mode rw-r--r-- may be read and not written, although root, which runs the tests, could write
// it. On Windows a DACL that lets everyone read and no one write does the same. False when the
// file could not be given away.
bool LetThisUserOnlyRead(const std::string& path) {
    if (!test::RunningUnderWine()) {
        EXPLICIT_ACCESSW reading{};
        reading.grfAccessPermissions = FILE_GENERIC_READ;
        reading.grfAccessMode = SET_ACCESS;
        reading.Trustee.TrusteeForm = TRUSTEE_IS_NAME;
        reading.Trustee.ptstrName = const_cast<wchar_t*>(L"EVERYONE");
        PACL acl = nullptr;
        if (SetEntriesInAclW(1, &reading, nullptr, &acl) != ERROR_SUCCESS)
            return false;
        // A protected DACL takes no entries from the parent folder, which could otherwise give
        // write access back.
        const DWORD result = SetNamedSecurityInfoW(Wide(path).data(), SE_FILE_OBJECT,
                                                   DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                                   nullptr, nullptr, acl, nullptr);
        LocalFree(acl);
        return result == ERROR_SUCCESS;
    }
    using UnixName = char*(CDECL*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    // Null when kernel32 has no such export or the path cannot be translated.
    char* name = unixName ? unixName(Wide(path).c_str()) : nullptr;
    if (!name)
        return false;
    // The name is copied into the command before its heap block is freed; the quotes allow spaces
    // in it.
    std::wstring command = L"chown nobody \"" + Wide(name) + L"\"";
    HeapFree(GetProcessHeap(), 0, name);
    // A fresh file shows which owner this user's files get; the loop below waits until `path` has
    // another. It is deleted again so that the caller's folder listing shows only the target.
    const std::string mine = path + ".mine";
    test::WriteFileDirectly(mine, "");
    const std::vector<BYTE> ownOwner = OwnerOf(mine);
    DeleteFileW(Wide(mine).c_str());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Wine by default maps drive Z: to the root of the Unix file system, so this is /bin/chown.
    if (!CreateProcessW(L"Z:\\bin\\chown", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    const UniqueHandle processHandle(process.hProcess);
    const UniqueHandle threadHandle(process.hThread);
    // Wine gives a Unix program no process handle to wait for: the file's owner tells when it ran.
    for (const ULONGLONG deadline = GetTickCount64() + 60000; GetTickCount64() < deadline; Sleep(10))
        if (OwnerOf(path) != ownOwner)
            return true;
    // One minute has passed and the owner is still the same.
    return false;
}

TEST(Win32FileSystem, AFailedReplacementKeepsTheOldFileAndLeavesNoTemporary) {
    const struct {
        const char* why;
        // The returned handle must stay open during the save; the cases that change the file
        // itself return an empty one.
        std::function<UniqueHandle(const std::string& path)> spoil; // a reader to hold while the save runs
    } cases[] = {
        {"a reader that does not share delete access",
         [](const std::string& path) { return HoldOpen(path, FILE_SHARE_READ); }},
        {"a write-protected file",
         [](const std::string& path) {
             SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_READONLY);
             return UniqueHandle();
         }},
        {"a file that this user may read but not write",
         [](const std::string& path) {
             EXPECT_TRUE(LetThisUserOnlyRead(path)) << "the file could not be given to another user";
             return UniqueHandle();
         }},
    };
    for (const auto& c : cases) {
        test::TestFolder folder;
        const std::string path = folder.file("menu.ini");
        test::WriteFileDirectly(path, "old menu");
        const UniqueHandle reader = c.spoil(path);
        // Read after the spoiling, so that the read-only flag belongs to the state that must
        // survive the failed save.
        const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
        Win32FileSystem files;

        const std::string error = ErrorText<FileCreateError>([&] { files.replaceFile(path, "new menu"); });

        // Cuts the message after its first full stop and space, which leaves the fixed part
        // without the system's text.
        EXPECT_EQ(error.substr(0, error.find(". ") + 2), "Cannot create file \"" + path + "\". ") << c.why;
        // The fixed part is 23 characters besides the path, so at least two characters of system
        // text must follow.
        EXPECT_GT(error.size(), path.size() + 24) << c.why << ": with the system's text";
        EXPECT_EQ(files.readFile(path), "old menu") << c.why;
        EXPECT_EQ(GetFileAttributesW(Wide(path).c_str()), attributes) << c.why;
        EXPECT_EQ(folder.listing(), "menu.ini") << c.why;
    }
}

TEST(Win32FileSystem, AFolderIsNotReplaced) {
    test::TestFolder folder;
    const std::string path = folder.file("menu.ini");
    CreateDirectoryW(Wide(path).c_str(), nullptr);
    EXPECT_EQ(ErrorText<FileCreateError>([&] { Win32FileSystem().replaceFile(path, "new menu"); }),
              "Cannot create file \"" + path + "\". " + SystemErrorText(ERROR_ACCESS_DENIED));
    // The folder is still there, with no temporary beside it.
    EXPECT_EQ(folder.listing(), "menu.ini");
}

// The rename brings the new file's own attributes; those that say how the file is to be shown
// and indexed stay with the name.
TEST(Win32FileSystem, AReplacedFileKeepsItsHiddenAndSystemAttributes) {
    test::TestFolder folder;
    const std::string path = folder.file("menu.ini");
    test::WriteFileDirectly(path, "old menu");
    constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    SetFileAttributesW(Wide(path).c_str(), kHiddenSystem);
    Win32FileSystem files;
    files.replaceFile(path, "new menu");
    EXPECT_EQ(files.readFile(path), "new menu");
    // Masked, because the new file may carry other attributes as well, such as the archive flag.
    EXPECT_EQ(GetFileAttributesW(Wide(path).c_str()) & kHiddenSystem, kHiddenSystem);
}

// Puts the last write time `age` before now. FILETIME counts steps of 100 nanoseconds, 10000000 a
// second, so an age of one minute takes off 600000000. ULARGE_INTEGER joins the two halves so that
// the subtraction borrows across them.
void SetLastWriteTime(const std::string& path, std::chrono::minutes age) {
    // FILE_FLAG_BACKUP_SEMANTICS is required to open a folder, and a case can be a folder.
    const UniqueHandle file = OwnFile(CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    ticks.QuadPart -= static_cast<ULONGLONG>(std::chrono::duration_cast<std::chrono::seconds>(age).count()) * 10000000;
    const FILETIME time{ticks.LowPart, ticks.HighPart};
    ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time)) << path;
}

TEST(Win32FileSystem, ASaveRemovesTheStaleTemporariesOfItsFolder) {
    test::TestFolder folder;
    const std::string target = folder.file("menu.ini");
    const std::vector<test::LeftBeside> cases = test::StaleTemporaryCases();
    for (const auto& c : cases) {
        const std::string path = folder.file(c.name);
        if (c.folder)
            CreateDirectoryW(Wide(path).c_str(), nullptr);
        else
            test::WriteFileDirectly(path, "left behind");
        // Set last, since creating or writing the file gives it the current time.
        SetLastWriteTime(path, c.age);
    }
    Win32FileSystem files;

    // One save has to sort through all the cases at once: those marked `removed` go, and the
    // others stay.
    files.replaceFile(target, "new menu");

    EXPECT_EQ(files.readFile(target), "new menu");
    for (const auto& c : cases)
        EXPECT_EQ(GetFileAttributesW(Wide(folder.file(c.name)).c_str()) != INVALID_FILE_ATTRIBUTES, !c.removed)
            << c.name;
}

// A device reads as an empty file or never answers, and a pipe waits for its writer: a reader
// takes neither for a menu or an icon. (A serial port is not tried here: where Wine finds one,
// reading it may never end.)
TEST(Win32FileSystem, ReadsOnlyFilesOnDisk) {
    test::TestFolder folder;
    const std::wstring pipeName = L"\\\\.\\pipe\\" + test::NameOfThisRun(L"kv-menu-");
    // This end may only write and never does, so a reader that opened the pipe and read from it
    // would wait without end.
    UniqueHandle server =
        OwnFile(CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr));
    ASSERT_TRUE(server);
    // A device name counts even inside a folder and with an extension, as in nul.ico.
    for (const std::string& path : {std::string("NUL"), folder.file("nul.ico"), Narrow(pipeName)}) {
        const auto read = [&] { return ErrorText<FileOpenError>([&] { Win32FileSystem().readFile(path); }); };
        // Reads on another thread so that a reader that hangs on the pipe is reported after 20
        // seconds and does not block the run.
        std::future<std::string> reading = std::async(std::launch::async, read);
        if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << path << ": the reader waits";
            // Closing the server end breaks the pipe and ends a read waiting on it; otherwise
            // get() below would not return.
            server.reset(); // lets it go
        }
        EXPECT_EQ(reading.get(), "Cannot open file \"" + path + "\". " + SystemErrorText(ERROR_BAD_DEVICE));
    }
}

// The system takes a path only up to a zero character: "COM1\0x.ico" would open the serial port,
// which may never answer, and "menu.ini\0x" the menu. A path with a zero is no file to any call;
// the error shows the zero as "?", since its text would end there.
TEST(Win32FileSystem, APathWithAZeroIsNoFileAndWhatComesBeforeTheZeroIsNeverOpened) {
    test::TestFolder folder;
    test::WriteFileDirectly(folder.file("menu.ini"), "menu");
    const std::string zero(1, '\0');
    const struct {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"a serial port before the zero", folder.file("COM1" + zero + "x.ico"), folder.file("COM1?x.ico")},
        {"a file before the zero", folder.file("menu.ini" + zero + "x"), folder.file("menu.ini?x")},
        {"the folder before the zero", folder.path() + zero, folder.path() + "?"},
    };
    // A call that opened what comes before the zero would block on the serial port, and the test
    // would not end: CTest's own time limit then reports it.
    Win32FileSystem files;
    for (const auto& c : cases) {
        const std::string answer = std::to_string(files.fileExists(c.path)) +
                                   std::to_string(files.folderExists(c.path)) +
                                   std::to_string(files.stampOf(c.path).has_value()) + " " +
                                   ErrorText<FileOpenError>([&] { files.readFile(c.path); }) + " " +
                                   ErrorText<FileCreateError>([&] { files.replaceFile(c.path, "new"); });
        EXPECT_EQ(answer, "000 Cannot open file \"" + c.shown + "\". " + SystemErrorText(ERROR_FILE_NOT_FOUND) +
                              " Cannot create file \"" + c.shown + "\". " + SystemErrorText(ERROR_PATH_NOT_FOUND))
            << c.what;
    }
    EXPECT_EQ(Win32FileSystem().readFile(folder.file("menu.ini")), "menu");
    EXPECT_EQ(folder.listing(), "menu.ini");
}

TEST(Win32FileSystem, WritingIntoAMissingFolderGivesTheSystemsText) {
    test::TestFolder folder;
    const std::string path = folder.file("ico\\item.ico");
    EXPECT_EQ(ErrorText<FileCreateError>([&] { Win32FileSystem().replaceFile(path, "x"); }),
              "Cannot create file \"" + path + "\". " + SystemErrorText(ERROR_PATH_NOT_FOUND));
    // The missing folder ico is not made along the way.
    EXPECT_EQ(folder.listing(), "");
}

// Wine has no network paths to try (it reports every UNC path as a wrong kind of network
// resource), so the errors are judged as the system would report them.
TEST(ServerGaveNoAnswer, TellsADeadServerFromAnAnswerThatNothingIsThere) {
    for (const DWORD dead : {ERROR_BAD_NETPATH, ERROR_REM_NOT_LIST, ERROR_UNEXP_NET_ERR, ERROR_NETNAME_DELETED,
                             ERROR_SEM_TIMEOUT, ERROR_NETWORK_UNREACHABLE, ERROR_HOST_UNREACHABLE})
        EXPECT_TRUE(ServerGaveNoAnswer(dead)) << dead;
    // ERROR_BAD_NET_NAME belongs here: a server had to answer to say that it has no such share.
    // The same goes for a refused logon or access.
    for (const DWORD answered : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_BAD_NET_NAME, ERROR_BAD_DEV_TYPE,
                                 ERROR_ACCESS_DENIED, ERROR_LOGON_FAILURE, ERROR_INVALID_NAME})
        EXPECT_FALSE(ServerGaveNoAnswer(answered)) << answered;
}

TEST(Win32FileSystem, AnUnreachableNetworkPathCountsAsMissing) {
    Win32FileSystem disk;
    sys::DeadServerCache files(disk);
    EXPECT_FALSE(files.fileExists(R"(\\kv-no-such-server\share\app.exe)"));
    EXPECT_FALSE(files.folderExists(R"(\\kv-no-such-server\share)"));
}

} // namespace
} // namespace kv::sys::win32
