#include "allowed_dlls.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kv::pe {
namespace {

TEST(IsAllowedImport, TakesTheListedDllsInAnyLetterCaseAndNothingElse) {
    const struct {
        std::string_view dll;
        bool allowed;
    } cases[] = {
        {"KERNEL32.dll", true},
        {"kernel32.DLL", true},
        {"comdlg32.dll", true},
        {"COMCTL32.dll", true},
        // Found by the search that starts in the program's folder.
        {"VERSION.dll", false},
        {"UxTheme.dll", false},
        {"dwmapi.dll", false},
        // Near misses of a listed name are other files.
        {"kernel32", false},
        {"kernel32.dll ", false},
        {"..\\kernel32.dll", false},
        {"C:\\share\\USER32.dll", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllowedImport(c.dll), c.allowed) << c.dll;
}

} // namespace
} // namespace kv::pe
