// Launchers read the menu at any moment, also while an administrator saves it.

#include "core/errors.h"
#include "sys/win32/file_system.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace kv::sys::win32 {
namespace {

// Every read during the saves meets a whole menu, the old one or the new one: never no file and
// never a part of one. The readers read far more often than launchers do, so that the saves meet
// them holding the file again and again; the moment between two reads of a reader is what lets a
// save rename its file into place, as it does between the refreshes of real launchers.
TEST(Win32FileSystem, ReadersMeetTheOldFileOrTheNewWhileItIsReplaced) {
    constexpr int kReaders = 4;
    constexpr int kSaves = 200;
    constexpr int kReads = 2000;
    constexpr ULONGLONG kDeadlineMs = 180000;
    test::TestFolder folder;
    const std::string path = folder.file("menu.ini");
    const std::array<std::string, 2> menus = {std::string(3000, 'a'), std::string(7000, 'b')};
    Win32FileSystem files;
    files.replaceFile(path, menus[0]);

    std::atomic<bool> saving{true};
    std::atomic<int> reads{0};
    struct Reader {
        std::vector<std::string> faults;
        std::thread thread;
    };
    std::array<Reader, kReaders> readers;
    for (Reader& reader : readers)
        reader.thread = std::thread([&] {
            while (saving) {
                // As the refresh does: the file test, then the reading.
                try {
                    if (!files.fileExists(path))
                        reader.faults.push_back("no file");
                    else if (const std::string menu = files.readFile(path); menu != menus[0] && menu != menus[1])
                        reader.faults.push_back("a part of a menu, " + std::to_string(menu.size()) + " bytes");
                } catch (const FileOpenError& error) {
                    reader.faults.push_back(error.what());
                }
                ++reads;
                Sleep(2);
            }
        });

    int saves = 0;
    std::string saveFault;
    const ULONGLONG deadline = GetTickCount64() + kDeadlineMs;
    try {
        while ((saves < kSaves || reads < kReads) && GetTickCount64() < deadline)
            files.replaceFile(path, menus[++saves % 2]);
    } catch (const FileCreateError& error) {
        saveFault = error.what();
    }
    saving = false;
    for (Reader& reader : readers)
        reader.thread.join();

    EXPECT_EQ(saveFault, "");
    EXPECT_GE(saves, kSaves) << "saves before the deadline";
    EXPECT_GE(reads, kReads) << "reads before the deadline";
    for (const Reader& reader : readers)
        EXPECT_TRUE(reader.faults.empty())
            << reader.faults.size() << " of the reads failed, the first with: " << reader.faults.front();
    EXPECT_EQ(folder.listing(), "menu.ini");
}

} // namespace
} // namespace kv::sys::win32
