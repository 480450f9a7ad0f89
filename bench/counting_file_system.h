#pragma once
// A file system that counts what is asked of the folders that a share would hold: the bytes read
// and the questions asked about its files, as a file server would see them.

#include "core/file_system.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv::bench {

class CountingFileSystem : public FileSystem {
public:
    // Counts the calls on paths that begin with one of `watched`.
    CountingFileSystem(FileSystem& files, std::vector<std::string> watched)
        : files_(files), watched_(std::move(watched)) {}

    bool fileExists(const std::string& path) override { return count(path, questions), files_.fileExists(path); }
    bool folderExists(const std::string& path) override { return count(path, questions), files_.folderExists(path); }
    std::string readFile(const std::string& path) override {
        std::string content = files_.readFile(path);
        if (count(path, reads))
            bytesRead += content.size();
        return content;
    }
    void replaceFile(const std::string& path, std::string_view content) override { files_.replaceFile(path, content); }
    std::optional<FileStamp> stampOf(const std::string& path) override {
        count(path, questions);
        return files_.stampOf(path);
    }

    void reset() { bytesRead = reads = questions = 0; }

    std::uint64_t bytesRead = 0;
    std::uint64_t reads = 0;
    // File and folder tests and stamps: requests without content.
    std::uint64_t questions = 0;

private:
    bool count(const std::string& path, std::uint64_t& counter) {
        for (const std::string& prefix : watched_)
            if (path.compare(0, prefix.size(), prefix) == 0) {
                ++counter;
                return true;
            }
        return false;
    }

    FileSystem& files_;
    std::vector<std::string> watched_;
};

} // namespace kv::bench
