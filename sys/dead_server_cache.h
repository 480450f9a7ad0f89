#pragma once
// A file test on the path of a server that is down can block for 20 to 40 seconds. Menus hold
// many paths on the same servers; this cache lets a dead server cost one timeout per refresh
// instead of one per menu item.

#include "call_waiter.h"
#include "core/file_system.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kv::sys {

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
//
// Within a refresh each path is tested once: menus name the same few programs and check paths on
// many items, and on a share every test is a round trip. A file that appears or goes meanwhile is
// seen by the next refresh. The cache may be asked from the worker, inside a whole piece of work
// handed to it, while the window's thread answers a message that asks too.
class DeadServerCache : public FileSystem {
public:
    explicit DeadServerCache(FileSystem& files) : files_(files) {}

    bool fileExists(const std::string& path) override;
    bool folderExists(const std::string& path) override;
    std::string readFile(const std::string& path) override { return waiter_.run(files_, &FileSystem::readFile, path); }
    // A write within a refresh lets the next test of the path ask again.
    void replaceFile(const std::string& path, std::string_view content) override;

    // None for a path on a server that gave no answer.
    std::optional<FileStamp> stampOf(const std::string& path) override;
    // None for a folder on a server that gave no answer, which the listing marks as such.
    std::optional<std::vector<ListedFile>> listFiles(const std::string& folder) override;

    // False when the network place of the path gave no answer since the last reset.
    bool answered(const std::string& path) const;

    // Gives every server another chance.
    void reset();

    // For its life the tests of each path remember their answers; at its start every server gets
    // another chance. The window holds one for each refresh.
    class Refresh {
    public:
        explicit Refresh(DeadServerCache& cache) : cache_(cache) {
            cache_.reset();
            cache_.remember(true);
        }
        ~Refresh() { cache_.remember(false); }
        Refresh(const Refresh&) = delete;
        Refresh& operator=(const Refresh&) = delete;

    private:
        DeadServerCache& cache_;
    };
    [[nodiscard]] Refresh refreshing();

    // Where the window waits for the answers of its refresh; the icon set sends its icon calls
    // there too.
    CallWaiter& waiter() { return waiter_; }

private:
    using Question = bool (FileSystem::*)(const std::string&);
    // The answers of a path's tests so far.
    struct Answers {
        std::optional<bool> file;
        std::optional<bool> folder;
    };

    bool test(const std::string& path, Question question);
    // A server of the path that gave no answer, marked as such; false when none is known.
    bool deadAt(const std::string& place) const;
    void markDead(const std::string& place);
    void remember(bool on);

    FileSystem& files_;
    mutable std::mutex mutex_;
    std::set<std::string> dead_;
    bool remembering_ = false;
    std::map<std::string, Answers> answers_;
    CallWaiter waiter_;
};

} // namespace kv::sys
