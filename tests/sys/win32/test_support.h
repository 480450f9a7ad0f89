#pragma once
// What the Windows tests need around them: folders of their own, files written behind the back
// of the code under test, the programs built beside them, and the system they run on.

#include <string>

namespace kv::test {

// A fresh folder for one test in the system's temporary folder, removed with everything in it
// when the test ends.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // Windows-1251 paths, written the Windows way.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "\\" + name; }
    // The names of what the folder holds, sorted.
    std::string listing() const;

private:
    std::string path_;
};

// Writes a file directly, bypassing the file system under test.
void WriteFileDirectly(const std::string& path, const std::string& content);

// The full path of a program built beside the test program.
std::string BesideTestProgram(const std::string& name);

// A name of this test run's own for a kernel object or a window class, so that no launcher
// and no other test meets it.
std::wstring NameOfThisRun(const wchar_t* stem);

// Wine says some things differently from Windows; the tests expect each system's own answer.
bool RunningUnderWine();

} // namespace kv::test
