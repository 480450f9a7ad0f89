#pragma once
// A file test on the path of a server that is down can block for 20 to 40 seconds. Menus hold
// many paths on the same servers; this cache lets a dead server cost one timeout per refresh
// instead of one per menu item.

#include "call_waiter.h"
#include "core/file_system.h"

#include <set>
#include <string>
#include <string_view>

namespace kv::ui {

// The network place of a path, the part that one dead server takes down with it: the server of
// a UNC path (\\server\share\..., also written \\?\UNC\server\...), or the drive of a path that
// begins with a drive letter, since that drive may be mapped to a server. Letter case is folded,
// as Windows compares these names. Empty for a relative path or a device path.
std::string NetworkPlaceOf(std::string_view path);

// Wraps a file system whose file and folder tests raise ServerDidNotAnswer for a server that
// gives no answer. Once a server gave none, every test of a path on it answers "no" without
// asking, until reset(). Reading and writing pass through unchanged: they follow a test that
// answered "yes" or a user's explicit command. While the waiter has a session, every call goes to
// its worker, so that the window's messages run while a server takes its time.
class DeadServerCache : public FileSystem {
public:
    explicit DeadServerCache(FileSystem& files) : files_(files) {}

    bool fileExists(const std::string& path) override;
    bool folderExists(const std::string& path) override;
    std::string readFile(const std::string& path) override { return waiter_.run(files_, &FileSystem::readFile, path); }
    void replaceFile(const std::string& path, std::string_view content) override {
        waiter_.run(files_, &FileSystem::replaceFile, path, std::string(content));
    }

    // None for a path on a server that gave no answer.
    std::optional<FileStamp> stampOf(const std::string& path) override;

    // False when the network place of the path gave no answer since the last reset.
    bool answered(const std::string& path) const;

    // Gives every server another chance; the window calls it at the start of each refresh.
    void reset() { dead_.clear(); }
    // Where the window waits for the answers of its refresh; the icon set sends its icon calls
    // there too.
    CallWaiter& waiter() { return waiter_; }

private:
    bool test(const std::string& path, bool (FileSystem::*question)(const std::string&));

    FileSystem& files_;
    std::set<std::string> dead_;
    CallWaiter waiter_;
};

} // namespace kv::ui
