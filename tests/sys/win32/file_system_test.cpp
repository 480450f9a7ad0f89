#include "ui/win32/sys_file_system.h"

#include "core/cp1251.h"
#include "core/errors.h"
#include "sys/dead_server_cache.h"
#include "sys/win32/error_text.h"
#include "sys/win32/handles.h"
#include "sys/win32/network_errors.h"
#include "sys/win32/text.h"
#include "test_support.h"
#include "tests/common/error_text.h"

#include <gtest/gtest.h>

namespace kv::win32 {
namespace {

// A reader of another program that holds the file open with the given sharing.
UniqueHandle HoldOpen(const std::string& path, DWORD sharing) {
    return OwnFile(
        CreateFileW(Wide(path).c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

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

TEST(Win32FileSystem, ReadsAWholeFileAsItsBytes) {
    test::TestFolder folder;
    std::string content = "[GLOBAL]\r\nCount=1\r\n" + std::string("name=Блокнот\r\n"_cp);
    while (content.size() < 200000)
        content += content; // more than one read of the reader's buffer
    const std::string path = folder.file(std::string("меню.ini"_cp));
    test::WriteFileDirectly(path, content);
    EXPECT_EQ(Win32FileSystem().readFile(path), content);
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
    files.replaceFile(path, "first");
    EXPECT_EQ(files.readFile(path), "first");
    files.replaceFile(path, "second, longer than the first");
    EXPECT_EQ(files.readFile(path), "second, longer than the first");
    files.replaceFile(path, "");
    EXPECT_EQ(files.readFile(path), "");
    EXPECT_EQ(folder.listing(), "menu.ini");
}

TEST(Win32FileSystem, ReplacesAFileThatAReaderWithOurSharingHoldsOpen) {
    test::TestFolder folder;
    const std::string path = folder.file("menu.ini");
    test::WriteFileDirectly(path, "old menu");
    Win32FileSystem files;
    const UniqueHandle reader = HoldOpen(path, FILE_SHARE_READ | FILE_SHARE_DELETE);
    ASSERT_TRUE(reader);

    files.replaceFile(path, "new menu");

    EXPECT_EQ(files.readFile(path), "new menu");
    EXPECT_EQ(ReadThrough(reader.get()), "old menu") << "the reader goes on with the file it opened";
}

TEST(Win32FileSystem, AFailedReplacementKeepsTheOldFileAndLeavesNoTemporary) {
    const struct {
        const char* why;
        DWORD readerSharing; // 0: no reader
        DWORD attributes;
    } cases[] = {
        {"a reader that does not share delete access", FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL},
        {"a write-protected file", 0, FILE_ATTRIBUTE_READONLY},
    };
    for (const auto& c : cases) {
        test::TestFolder folder;
        const std::string path = folder.file("menu.ini");
        test::WriteFileDirectly(path, "old menu");
        UniqueHandle reader;
        if (c.readerSharing != 0)
            reader = HoldOpen(path, c.readerSharing);
        SetFileAttributesW(Wide(path).c_str(), c.attributes);
        Win32FileSystem files;

        const std::string error = ErrorText<FileCreateError>([&] { files.replaceFile(path, "new menu"); });

        const std::string prefix = "Cannot create file \"" + path + "\". ";
        EXPECT_TRUE(error.starts_with(prefix)) << c.why << ": " << error;
        EXPECT_GT(error.size(), prefix.size()) << c.why << ": with the system's text";
        EXPECT_EQ(files.readFile(path), "old menu") << c.why;
        EXPECT_EQ(folder.listing(), "menu.ini") << c.why;
    }
}

TEST(Win32FileSystem, WritingIntoAMissingFolderGivesTheSystemsText) {
    test::TestFolder folder;
    const std::string path = folder.file("ico\\item.ico");
    EXPECT_EQ(ErrorText<FileCreateError>([&] { Win32FileSystem().replaceFile(path, "x"); }),
              "Cannot create file \"" + path + "\". " + SystemErrorText(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(folder.listing(), "");
}

// Wine has no network paths to try (it reports every UNC path as a wrong kind of network
// resource), so the errors are judged as the system would report them.
TEST(ServerGaveNoAnswer, TellsADeadServerFromAnAnswerThatNothingIsThere) {
    for (const DWORD dead : {ERROR_BAD_NETPATH, ERROR_REM_NOT_LIST, ERROR_UNEXP_NET_ERR, ERROR_NETNAME_DELETED,
                             ERROR_SEM_TIMEOUT, ERROR_NETWORK_UNREACHABLE, ERROR_HOST_UNREACHABLE})
        EXPECT_TRUE(ServerGaveNoAnswer(dead)) << dead;
    for (const DWORD answered : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_BAD_NET_NAME, ERROR_BAD_DEV_TYPE,
                                 ERROR_ACCESS_DENIED, ERROR_LOGON_FAILURE, ERROR_INVALID_NAME})
        EXPECT_FALSE(ServerGaveNoAnswer(answered)) << answered;
}

TEST(Win32FileSystem, AnUnreachableNetworkPathCountsAsMissing) {
    Win32FileSystem disk;
    ui::DeadServerCache files(disk);
    EXPECT_FALSE(files.fileExists(R"(\\kv-no-such-server\share\app.exe)"));
    EXPECT_FALSE(files.folderExists(R"(\\kv-no-such-server\share)"));
}

} // namespace
} // namespace kv::win32
