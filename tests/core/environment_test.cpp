#include "core/environment.h"

#include "core/cp1251.h"
#include "core/expand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kv {
namespace {

// Sets a variable of this process for the test; names and values are Windows-1251.
void SetVariable(const std::string& name, const std::string& value) {
#ifdef _WIN32
    const std::u16string n = Cp1251ToUtf16(name), v = Cp1251ToUtf16(value);
    ASSERT_EQ(_wputenv_s(std::wstring(n.begin(), n.end()).c_str(), std::wstring(v.begin(), v.end()).c_str()), 0);
#else
    ASSERT_EQ(setenv(Cp1251ToUtf8(name).c_str(), Cp1251ToUtf8(value).c_str(), 1), 0);
#endif
}

TEST(ProcessEnvironment, GivesTheWholeValueInTheCodePage) {
    // Before this process has changed anything in its environment.
    ASSERT_FALSE(ProcessEnvironment("PATH").empty());
    const std::string value = std::string("C:\\Мои документы\\Ёлка"_cp) + std::string(5000, 'x');
    SetVariable("KvCoreTestValue", value);
    EXPECT_EQ(ProcessEnvironment("KvCoreTestValue"), value);
    EXPECT_EQ(ProcessEnvironment("KvCoreTestNoSuchVariable"), "");
    EXPECT_EQ(ProcessEnvironment(""), "");
    EXPECT_EQ(ExpandEnvVars("%KvCoreTestValue%\\a.exe", ProcessEnvironment), value + "\\a.exe");
}

TEST(ProcessEnvironment, TellsLetterCaseApartAsThePlatformDoes) {
    SetVariable("KvCoreTestCase", "mixed");
#ifdef _WIN32
    // Windows ignores letter case in names.
    EXPECT_EQ(ProcessEnvironment("KVCORETESTCASE"), "mixed");
    EXPECT_EQ(ProcessEnvironment("kvcoretestcase"), "mixed");
    EXPECT_EQ(ProcessEnvironment("path"), ProcessEnvironment("PATH"));
    EXPECT_EQ(ExpandEnvVars("%Path%", ProcessEnvironment), ProcessEnvironment("PATH"));
#else
    // Elsewhere names differing in case are different variables.
    EXPECT_EQ(ProcessEnvironment("KVCORETESTCASE"), "");
    EXPECT_EQ(ProcessEnvironment("kvcoretestcase"), "");
    SetVariable("KVCORETESTCASE", "upper");
    EXPECT_EQ(ProcessEnvironment("KVCORETESTCASE"), "upper");
    EXPECT_EQ(ProcessEnvironment("KvCoreTestCase"), "mixed");
    if (std::getenv("path") == nullptr) {
        EXPECT_EQ(ProcessEnvironment("path"), "");
    }
#endif
    EXPECT_EQ(ProcessEnvironment("KvCoreTestCase"), "mixed");
}

} // namespace
} // namespace kv
