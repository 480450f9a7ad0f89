// The program's folder in the user's local application data: folders made level by level,
// listed, and removed with all they hold, a read-only file and a nested folder included.
#include "sys/win32/local_folder.h"

#include "core/errors.h"
#include "sys/win32/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

namespace kv::win32 {
namespace {

using test::NameOfThisRun;
using test::WriteFileDirectly;

bool Listed(Win32LocalFolder& local, const std::string& name) {
    const std::vector<std::string> names = local.subfolders();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Holds for files and folders alike, since both have attributes.
bool Exists(const std::string& path) {
    return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(Win32LocalFolder, MakesListsAndRemovesItsSubfoldersWithAllTheyHold) {
    Win32LocalFolder local;
    const std::string root = local.path();
    // The closing backslash lets the lines below append names directly to the root.
    ASSERT_TRUE(root.ends_with("\\kvilon\\")) << root;
    const std::string name = Narrow(NameOfThisRun(L"copy"));
    // One call has to make all three levels, as none of them exists yet.
    local.makeSubfolder(name + "\\ico\\deep");
    ASSERT_TRUE(Exists(root + name + "\\ico\\deep"));
    WriteFileDirectly(root + name + "\\menu.ini", "[GLOBAL]\r\n");
    WriteFileDirectly(root + name + "\\ico\\deep\\a.ico", "x");
    // Windows refuses to delete a read-only file, so removal has to deal with the attribute first.
    SetFileAttributesW(Wide(root + name + "\\menu.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(Listed(local, name));

    local.removeSubfolder(name);
    EXPECT_FALSE(Exists(root + name));
    EXPECT_FALSE(Listed(local, name));
}

TEST(Win32LocalFolder, SaysWhyItCannotMakeAFolderWhereAFileStands) {
    Win32LocalFolder local;
    const std::string name = Narrow(NameOfThisRun(L"file"));
    // The file takes the name of the upper folder, so the level below it cannot be made either.
    const std::string file = local.path() + name;
    WriteFileDirectly(file, "not a folder");
    EXPECT_THROW(local.makeSubfolder(name + "\\ico"), FileCreateError);
    // This file lies in the user's real folder and not in a test folder, so the test removes it
    // itself.
    DeleteFileW(Wide(file).c_str());
}

} // namespace
} // namespace kv::win32
