#include "core/file_system.h"

#include "core/cp1251.h"
#include "core/errors.h"
#include "core/temporary_files.h"
#include "fixtures.h"
#include "tests/common/error_text.h"
#include "tests/common/stale_temporary_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kv {
namespace {

using test::ErrorText;
using test::Listing;
using test::TempDir;
namespace fs = std::filesystem;

TEST(StdFileSystem, TellsFilesFromFoldersAlsoInCyrillicFolders) {
    TempDir dir;
    const std::string icons = dir / std::string("Иконки"_cp);
    const std::string icon = icons + std::string("\\стандарт.ico"_cp);
    test::MakeFolder(icons);
    test::WriteFile(icon, "ICON");
    // Written the Windows way, the names reach the folders that std::filesystem sees.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.native() / u8"Иконки" / u8"стандарт.ico"));
    EXPECT_EQ(NativePath(icon), dir.native() / u8"Иконки" / u8"стандарт.ico");

    StdFileSystem files;
    // A trailing backslash does not hide a folder, and a path that leads through a file, as the
    // last case does, is neither file nor folder.
    struct Case {
        std::string path;
        bool file, folder;
    } cases[] = {
        {icon, true, false},
        {icons, false, true},
        {icons + "\\", false, true},
        {dir / "missing.exe", false, false},
        {icons + std::string("\\нет.ico"_cp), false, false},
        {icon + "\\inside", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Cp1251ToUtf8(c.path));
        EXPECT_EQ(files.fileExists(c.path), c.file);
        EXPECT_EQ(files.folderExists(c.path), c.folder);
    }
}

TEST(StdFileSystem, ReadsAndReplacesFilesByteForByte) {
    TempDir dir;
    StdFileSystem files;
    const std::string path = dir / std::string("меню.ini"_cp);
    // A lone CR, a lone LF and a zero byte could be changed or cut short by text mode or C
    // strings. The length is given as sizeof tail - 1 to keep the inner zero and drop only the
    // final one.
    static const char tail[] = "lone\rcr\nlf\0zero\xFF\x98";
    const std::string content = std::string("[0]\r\nname=Почта\r\n\r\n"_cp) + std::string(tail, sizeof tail - 1);
    files.replaceFile(path, content);
    EXPECT_EQ(files.readFile(path), content);
    // Read a second time without the class, because a fault in writing could be undone by the same
    // fault in reading.
    EXPECT_EQ(test::ReadFile(path), content);
    files.replaceFile(path, "short");
    EXPECT_EQ(files.readFile(path), "short"); // nothing of the longer content is left
    files.replaceFile(path, "");
    EXPECT_EQ(files.readFile(path), "");
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{std::string("меню.ini"_cp)}); // no temporary file left
}

// A stamp taken within two seconds of the file's time, or of a time ahead of the clock, is not
// settled: a write still to come within them may keep the stamp as it is.
TEST(StdFileSystem, AStampIsSettledOnlyTwoSecondsAfterTheFilesTime) {
    TempDir dir;
    StdFileSystem files;
    const std::string path = dir / "menu.ini";
    files.replaceFile(path, "[GLOBAL]\r\n");
    using Clock = std::filesystem::file_time_type::clock;
    const struct {
        const char* name;
        std::chrono::seconds offset;
        bool settled;
    } cases[] = {
        {"written ten seconds ago", std::chrono::seconds(-10), true},
        {"ten seconds ahead of this clock", std::chrono::seconds(10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::last_write_time(NativePath(path), Clock::now() + c.offset);
        const std::optional<FileStamp> stamp = files.stampOf(path);
        ASSERT_TRUE(stamp.has_value());
        EXPECT_EQ(stamp->settled, c.settled);
    }
}

TEST(StdFileSystem, FailsWithTheFileErrorsOfThePlatform) {
    TempDir dir;
    StdFileSystem files;
    const std::string missing = dir / "missing.ini";
    const std::string folder = dir / "folder.ini";
    test::MakeFolder(folder);
    test::WriteFile(folder + "\\keep.txt", "kept");
    for (const std::string& path : {missing, folder}) {
        SCOPED_TRACE(path);
        try {
            files.readFile(path);
            // Reached only when nothing was thrown; an exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const FileOpenError& e) {
            EXPECT_TRUE(std::string_view(e.what()).starts_with("Cannot open file \"" + path + "\". ")) << e.what();
            EXPECT_GT(std::string(e.what()).size(), path.size() + 20); // the system's reason follows
        }
    }
    const std::string noFolder = dir / "no such folder\\menu.ini";
    // Two ways to fail: the parent folder is missing, or a folder already has the name.
    for (const std::string& path : {noFolder, folder}) {
        SCOPED_TRACE(path);
        try {
            files.replaceFile(path, "new");
            ADD_FAILURE() << "no error";
        } catch (const FileCreateError& e) {
            EXPECT_TRUE(std::string_view(e.what()).starts_with("Cannot create file \"" + path + "\". ")) << e.what();
        }
    }
    // A failed replacement leaves what was there and no temporary file beside it.
    EXPECT_EQ(test::ReadFile(folder + "\\keep.txt"), "kept");
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"folder.ini"});
}

// A write-protected file is one that nobody may write, whatever the rights of this process (root
// may write anything, and a rename asks only for the rights on the folder).
TEST(StdFileSystem, LeavesAWriteProtectedFileAsItWas) {
    TempDir dir;
    StdFileSystem files;
    const std::string path = dir / "menu.ini";
    test::WriteFile(path, "old menu");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(NativePath(path), readOnly);

    const std::string error = ErrorText<FileCreateError>([&] { files.replaceFile(path, "new menu"); });

    // The reason is the standard library's own text for permission denied, turned into the code
    // page like the rest of the message.
    EXPECT_EQ(error, "Cannot create file \"" + path + "\". " +
                         Utf8ToCp1251(std::make_error_code(std::errc::permission_denied).message()));
    EXPECT_EQ(test::ReadFile(path), "old menu");
    EXPECT_EQ(fs::status(NativePath(path)).permissions(), readOnly);
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"menu.ini"});
    // Windows can refuse to delete a read-only file, and TempDir ignores errors when it cleans up,
    // so the folder could stay behind unnoticed.
    fs::permissions(NativePath(path), fs::perms::owner_write, fs::perm_options::add);
}

TEST(StdFileSystem, ASaveRemovesTheStaleTemporariesOfItsFolder) {
    TempDir dir;
    const std::string target = dir / "menu.ini";
    const std::string ownName = TemporaryNameBeside("menu.ini");
    const std::chrono::minutes stale = kStaleTemporaryAge + std::chrono::minutes(1);
    std::vector<test::LeftBeside> cases = test::StaleTemporaryCases();
    cases.push_back({ownName, stale, false, true});
    cases.push_back({"menu.ini.~.tmp", stale, false, false});
    const auto now = fs::file_time_type::clock::now();
    for (const auto& c : cases) {
        const std::string path = dir / c.name;
        if (c.folder)
            test::MakeFolder(path);
        else
            test::WriteFile(path, "left behind");
        // The Windows runtime sets no time on a folder; it stays new there.
        std::error_code timeNotSet;
        fs::last_write_time(NativePath(path), now - c.age, timeNotSet);
        EXPECT_TRUE(c.folder || !timeNotSet) << c.name;
    }

    StdFileSystem().replaceFile(target, "new menu");

    EXPECT_EQ(test::ReadFile(target), "new menu");
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(NativePath(dir / c.name)), !c.removed) << c.name;
}

// The system takes a path only up to a zero character, which would make "menu.ini\0x" the menu
// and "ico\0" the folder: a path with a zero names no file, for every call, and is never opened.
// The error shows the zero as "?", since its text would end there.
// The listing gives the files of the folder alone, each with the stamp that its own question
// gives, so that a caller may take one for the other.
TEST(StdFileSystem, ListsTheFilesOfAFolderWithTheStampsOfTheirQuestions) {
    TempDir dir;
    const std::string icons = dir / "ico";
    test::MakeFolder(icons + "\\sub");
    test::WriteFile(icons + std::string("\\стандарт.ico"_cp), "ICON");
    test::WriteFile(icons + "\\Editor.ico", "EDITOR ICON");
    test::WriteFile(icons + "\\sub\\inner.ico", "INNER");
    StdFileSystem files;
    const struct {
        const char* what;
        std::string folder;
        std::optional<std::vector<std::string>> names;
    } cases[] = {
        {"a folder", icons, std::vector<std::string>{"Editor.ico", std::string("стандарт.ico"_cp)}},
        {"written with its backslash", icons + "\\",
         std::vector<std::string>{"Editor.ico", std::string("стандарт.ico"_cp)}},
        {"a folder of folders", dir.path(), std::vector<std::string>{}},
        {"a folder that is not there", dir / "missing", std::vector<std::string>{}},
        {"a file", icons + "\\Editor.ico", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::vector<ListedFile>> listed = files.listFiles(c.folder);
        ASSERT_EQ(listed.has_value(), c.names.has_value());
        if (!listed)
            continue;
        std::vector<std::string> names;
        for (const ListedFile& file : *listed) {
            names.push_back(file.name);
            // Whether a stamp is settled yet depends on the moment it is taken.
            const std::optional<FileStamp> asked = files.stampOf(icons + "\\" + file.name);
            ASSERT_TRUE(asked) << file.name;
            EXPECT_EQ(file.stamp.size, asked->size) << file.name;
            EXPECT_EQ(file.stamp.changed, asked->changed) << file.name;
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, *c.names);
    }
}

TEST(StdFileSystem, APathWithAZeroIsNoFile) {
    TempDir dir;
    test::WriteFile(dir / "menu.ini", "menu");
    test::MakeFolder(dir / "ico");
    StdFileSystem files;
    const std::string missing = dir / "missing.ini";
    const std::string missingRead = ErrorText<FileOpenError>([&] { files.readFile(missing); });
    const std::string missingReason = missingRead.substr(missingRead.find("\". ") + 3);
    const std::string zero(1, '\0');
    const struct {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"a file before the zero", dir / "menu.ini" + zero + "x", dir / "menu.ini?x"},
        {"a folder before the zero", dir / "ico" + zero, dir / "ico?"},
        {"nothing before the zero", zero + dir / "menu.ini", "?" + dir / "menu.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(files.fileExists(c.path));
        EXPECT_FALSE(files.folderExists(c.path));
        EXPECT_EQ(files.stampOf(c.path), std::nullopt);
        EXPECT_EQ(ErrorText<FileOpenError>([&] { files.readFile(c.path); }),
                  "Cannot open file \"" + c.shown + "\". " + missingReason);
        EXPECT_EQ(ErrorText<FileCreateError>([&] { files.replaceFile(c.path, "new"); }),
                  "Cannot create file \"" + c.shown + "\". " + missingReason);
    }
    EXPECT_EQ(test::ReadFile(dir / "menu.ini"), "menu");
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"ico", "menu.ini"}));
    EXPECT_EQ(Listing(dir / "ico"), std::vector<std::string>{});
}

#ifndef _WIN32
TEST(StdFileSystem, AReplacedFileKeepsItsPermissions) {
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664), fs::perms(0755)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TempDir dir;
        const std::string path = dir / "menu.ini";
        test::WriteFile(path, "old menu");
        fs::permissions(NativePath(path), mode);
        StdFileSystem().replaceFile(path, "new menu");
        EXPECT_EQ(test::ReadFile(path), "new menu");
        EXPECT_EQ(fs::status(NativePath(path)).permissions(), mode);
    }
}

// A FIFO blocks whoever opens it for reading until someone writes to it, and a device reads as
// an empty file: neither is a menu, and a save does not put a file in the place of either.
TEST(StdFileSystem, TakesOnlyRegularFilesForFiles) {
    TempDir dir;
    const std::string fifo = dir / "menu.ini";
    ASSERT_EQ(mkfifo(NativePath(fifo).c_str(), 0644), 0);
    StdFileSystem files;
    for (const std::string& path : {fifo, std::string("\\dev\\null")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.fileExists(path));
        // On a thread of its own, so that a reader that blocks can be noticed. The future from
        // std::async waits for that thread when destroyed, so a blocked reader must be released
        // below or the test would hang instead of failing.
        std::future<std::string> reading =
            std::async(std::launch::async, [&] { return ErrorText<FileOpenError>([&] { files.readFile(path); }); });
        if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the reader waits for a writer";
            close(open(NativePath(path).c_str(), O_WRONLY)); // lets it go
        }
        const std::string error = reading.get();
        EXPECT_TRUE(error.starts_with("Cannot open file \"" + path + "\". ")) << error;
    }
    const std::string error = ErrorText<FileCreateError>([&] { files.replaceFile(fifo, "new menu"); });
    EXPECT_TRUE(error.starts_with("Cannot create file \"" + fifo + "\". ")) << error;
    // Renaming a new file over the FIFO would have put a regular file here.
    EXPECT_TRUE(fs::is_fifo(NativePath(fifo)));
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"menu.ini"});
}
#endif

} // namespace
} // namespace kv
