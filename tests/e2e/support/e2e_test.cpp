/*
 * Takes the test's two folders from the environment and builds paths from them for the other
 * methods. SetUp has to succeed first, since InFolder, ArtifactPath and Start all rely on the
 * folders it stores.
 */
#include "support/e2e_test.h"

#include <windows.h>

#include "driver/files.h"
#include "driver/screenshot.h"
#include "driver/wide_text.h"

namespace e2e {

namespace {

std::wstring Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableW(name, value, MAX_PATH);
    // A value too long for the buffer makes the call return the size it needs, so it counts as
    // unset here.
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

} // namespace

void E2eTest::SetUp() {
    folder_ = Environment(L"KV_E2E_FOLDER");
    artifacts_ = Environment(L"KV_E2E_ARTIFACTS");
    ASSERT_FALSE(folder_.empty() || artifacts_.empty())
        << "KV_E2E_FOLDER and KV_E2E_ARTIFACTS are not set: run the tests through tests/e2e/run.sh";
    if (folder_.back() != L'\\')
        folder_ += L'\\';
}

void E2eTest::TearDown() {
    // TearDown runs even when SetUp failed, and then there may be no folder for the picture.
    if (!HasFailure() || artifacts_.empty())
        return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    const std::wstring folder = JoinPath(artifacts_, L"failed");
    CreateFolder(folder);
    SaveScreenshot(JoinPath(folder, Wide(name) + L".bmp"));
}

std::wstring E2eTest::InFolder(std::string_view name) const {
    return JoinPath(folder_, Wide(name));
}

std::wstring E2eTest::ArtifactPath(std::string_view name) const {
    return JoinPath(artifacts_, Wide(name));
}

Program& E2eTest::Start(std::string_view program, const std::wstring& arguments) {
    // A deque keeps references to its elements valid when it grows at the end, so a test may hold
    // several Program references.
    return programs_.emplace_back(Program::Start(InFolder(program), arguments, folder_));
}

} // namespace e2e
