#pragma once
// A file system that counts what is asked of the folders that a share would hold: the bytes read
// and the questions asked about its files, by kind, as a file server would see them.

#include "core/file_system.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kv::bench {

class CountingFileSystem : public FileSystem {
public:
    // Counts the calls on paths that begin with one of `watched` (every path for "").
    CountingFileSystem(FileSystem& files, std::vector<std::string> watched)
        : files_(files), watched_(std::move(watched)) {}

    bool fileExists(const std::string& path) override { return test("file ", path), files_.fileExists(path); }
    bool folderExists(const std::string& path) override { return test("folder ", path), files_.folderExists(path); }
    std::string readFile(const std::string& path) override {
        std::string content = files_.readFile(path);
        if (count(path, reads)) {
            bytesRead += content.size();
            read.insert(path);
        }
        return content;
    }
    void replaceFile(const std::string& path, std::string_view content) override { files_.replaceFile(path, content); }
    std::optional<FileStamp> stampOf(const std::string& path) override {
        count(path, stamps);
        return files_.stampOf(path);
    }
    std::optional<std::vector<ListedFile>> listFiles(const std::string& folder) override {
        count(folder, listings);
        return files_.listFiles(folder);
    }

    void reset() {
        bytesRead = reads = tests = stamps = listings = 0;
        tested.clear();
        read.clear();
    }
    // Requests without content: tests, stamps and listings.
    std::uint64_t questions() const { return tests + stamps + listings; }

    std::uint64_t bytesRead = 0;
    // Whole reads of a file: an opening and its reading.
    std::uint64_t reads = 0;
    // File and folder tests, and the distinct questions they asked ("file PATH", "folder PATH").
    std::uint64_t tests = 0;
    std::set<std::string> tested;
    // The distinct files read.
    std::set<std::string> read;
    std::uint64_t stamps = 0;
    std::uint64_t listings = 0;

private:
    void test(const char* kind, const std::string& path) {
        if (count(path, tests))
            tested.insert(kind + path);
    }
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
