#pragma once
// A file system that waits before each call as a file server at that distance would: a share
// 1 ms away costs every test, stamp, listing and reading one millisecond.

#include "core/file_system.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace kv::bench {

class DistantFileSystem : public FileSystem {
public:
    explicit DistantFileSystem(FileSystem& files) : files_(files) {}

    bool fileExists(const std::string& path) override { return away(), files_.fileExists(path); }
    bool folderExists(const std::string& path) override { return away(), files_.folderExists(path); }
    std::string readFile(const std::string& path) override { return away(), files_.readFile(path); }
    void replaceFile(const std::string& path, std::string_view content) override {
        away();
        files_.replaceFile(path, content);
    }
    std::optional<FileStamp> stampOf(const std::string& path) override { return away(), files_.stampOf(path); }
    std::optional<std::vector<ListedFile>> listFiles(const std::string& folder) override {
        return away(), files_.listFiles(folder);
    }

    std::chrono::microseconds roundTrip{0};

private:
    void away() const {
        if (roundTrip.count() > 0)
            std::this_thread::sleep_for(roundTrip);
    }

    FileSystem& files_;
};

} // namespace kv::bench
