#include "core/file_system.h"

#include "core/cp1251.h"
#include "core/errors.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kv {
namespace {

using test::Listing;
using test::TempDir;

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
    static const char tail[] = "lone\rcr\nlf\0zero\xFF\x98";
    const std::string content = std::string("[0]\r\nname=Почта\r\n\r\n"_cp) + std::string(tail, sizeof tail - 1);
    files.replaceFile(path, content);
    EXPECT_EQ(files.readFile(path), content);
    EXPECT_EQ(test::ReadFile(path), content);
    files.replaceFile(path, "short");
    EXPECT_EQ(files.readFile(path), "short"); // nothing of the longer content is left
    files.replaceFile(path, "");
    EXPECT_EQ(files.readFile(path), "");
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{std::string("меню.ini"_cp)}); // no temporary file left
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
            ADD_FAILURE() << "no error";
        } catch (const FileOpenError& e) {
            EXPECT_TRUE(std::string_view(e.what()).starts_with("Cannot open file \"" + path + "\". ")) << e.what();
            EXPECT_GT(std::string(e.what()).size(), path.size() + 20); // the system's reason follows
        }
    }
    const std::string noFolder = dir / "no such folder\\menu.ini";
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

} // namespace
} // namespace kv
