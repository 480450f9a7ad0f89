#pragma once
// The test program also serves as the second process of some tests: started again with one of
// these options, it does that one thing and ends.

#include <optional>
#include <string>

namespace kv::test {

// --create-marker NAME: creates the instance marker NAME; the exit code tells what happened.
inline constexpr const wchar_t* kCreateMarker = L"--create-marker";
inline constexpr int kMarkerCreatedExit = 10;
inline constexpr int kMarkerExistedExit = 11;
inline constexpr int kMarkerFailedExit = 12;

// --record-arguments FILE [ARGUMENTS...]: writes the arguments after FILE, one a line, to FILE.
inline constexpr const wchar_t* kRecordArguments = L"--record-arguments";

// The exit code of a child mode named on the command line, or none for a test run.
std::optional<int> RunChildMode();

// Starts the test program again with `arguments` and waits for it to end; its exit code.
int RunTestProgram(const std::wstring& arguments);

} // namespace kv::test
