#pragma once
// The base of every end-to-end test. The runner (tests/e2e/run.sh) gives each test a fresh
// folder that holds the programs of the run, names it in KV_E2E_FOLDER and the folder for
// screenshots in KV_E2E_ARTIFACTS. Programs that a test starts run in its folder and are ended
// when the test ends, whatever its outcome.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>

#include "driver/program.h"

namespace e2e {

class E2eTest : public ::testing::Test {
protected:
    void SetUp() override;
    // After a failure, the screen as it was then is kept beside the test's folder.
    void TearDown() override;

    // The test's folder, with a backslash at the end, as the programs in it see their own folder.
    const std::wstring& Folder() const { return folder_; }
    std::wstring InFolder(std::string_view name) const;
    // Where a picture of this name is kept after the run.
    std::wstring ArtifactPath(std::string_view name) const;

    // Starts a program of the test's folder there; it lives until the test ends.
    Program& Start(std::string_view program, const std::wstring& arguments = {});

private:
    std::wstring folder_;
    std::wstring artifacts_;
    std::deque<Program> programs_;
};

} // namespace e2e
