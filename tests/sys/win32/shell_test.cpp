#include "sys/win32/shell.h"

#include "child_modes.h"
#include "sys/win32/file_system.h"
#include "sys/win32/system_info.h"
#include "sys/win32/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace kv::sys::win32 {
namespace {

constexpr std::uint32_t kFileNotFound = 2;
constexpr std::uint32_t kPathNotFound = 3;

// Waits for a file that another process writes; none after the deadline.
std::string AwaitFile(const std::string& path) {
    Win32FileSystem files;
    // 600 tries with 100 ms between them wait for about a minute.
    for (int tries = 0; tries < 600; ++tries) {
        if (files.fileExists(path)) {
            try {
                const std::string content = files.readFile(path);
                // An empty file may have been created but not yet written, so the wait goes on.
                if (!content.empty())
                    return content;
            } catch (const std::exception&) {
                // still being written
            }
        }
        Sleep(100);
    }
    return {};
}

// Gives the text's bytes as they lie in memory, two for each wchar_t on Windows, to compare with
// raw file content.
std::string Utf16Bytes(const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

TEST(Win32Shell, OpensAProgramWithItsParameters) {
    test::TestFolder folder;
    const std::string record = folder.file("arguments.txt");
    Win32Shell shell;

    // The quotes around the path and the last argument keep spaces from splitting them; the
    // recorded text shows "two three" as one argument.
    const std::uint32_t result = shell.open({}, Win32SystemInfo().executablePath(),
                                            Narrow(test::kRecordArguments) + " \"" + record + "\" one \"two three\"");

    EXPECT_GT(result, 32u);
    EXPECT_EQ(AwaitFile(record), Utf16Bytes(L"one\ntwo three\n"));
}

TEST(Win32Shell, OpensAProgramWithNoParameters) {
    EXPECT_GT(Win32Shell().open({}, test::BesideTestProgram("version_sample_none.exe"), ""), 32u);
}

TEST(Win32Shell, ReportsWhatIsMissingByTheShellsCodes) {
    test::TestFolder folder;
    Win32Shell shell;
    EXPECT_EQ(shell.open({}, folder.file("missing.exe"), ""), kFileNotFound);
    // Windows names the missing folder; Wine reports the file as missing.
    EXPECT_EQ(shell.open({}, folder.file("missing\\app.exe"), ""),
              test::RunningUnderWine() ? kFileNotFound : kPathNotFound);
}

} // namespace
} // namespace kv::sys::win32
