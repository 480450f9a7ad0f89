#pragma once
// The system services of a headless window: files in memory that record every call and fail on
// demand, icons named by their picture, a shell that answers by script, and fixed names.

#include "core/file_system.h"
#include "sys/event_log.h"
#include "sys/icons.h"
#include "sys/local_folder.h"
#include "sys/registry.h"
#include "sys/shell.h"
#include "sys/system_info.h"
#include "sys/version_info.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace kv::test {

// Paths are compared as written. A write needs the folder of its file, where a slash separates
// folders as a backslash does, and is refused for a path of more than 259 characters. A test of a path on a
// server in `downServers` raises ServerDidNotAnswer, as the Win32 file system does after the
// system's timeout.
class MemoryFileSystem : public FileSystem {
public:
    struct Call {
        std::string operation; // "file", "folder", "read", "write", "stamp", "list"
        std::string path;
    };

    bool fileExists(const std::string& path) override;
    bool folderExists(const std::string& path) override;
    std::string readFile(const std::string& path) override;
    void replaceFile(const std::string& path, std::string_view content) override;
    // The size of the content, and as its time of change a hash of it: every new content is a
    // change, as every write is on a disk.
    std::optional<FileStamp> stampOf(const std::string& path) override;
    // With `listsFolders`, the files directly in the folder, with their stamps ("list"); without,
    // none, as a file system that cannot list.
    std::optional<std::vector<ListedFile>> listFiles(const std::string& folder) override;

    // How many calls of this operation began with `prefix`; also while a call of the refresh's
    // worker is under way.
    int callsOn(const std::string& operation, const std::string& prefix) const;
    bool touched(const std::string& path) const;

    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    std::set<std::string> failingTests; // a test of one of these raises an error
    std::set<std::string> unreadable;
    std::set<std::string> downServers; // "\\server" prefixes
    std::vector<Call> calls;
    // Runs before each test and read answers, on the thread that asked: a slow server.
    std::function<void(const std::string& path)> beforeAnswer;
    // Runs before each write, on the thread that asked.
    std::function<void(const std::string& path)> beforeWrite;
    // Files on a share that keeps times of change to whole seconds: the stamp of one gives the
    // time here, not a hash of the content, and is settled once `now` is far enough past it.
    std::map<std::string, std::int64_t> coarseTimes;
    std::int64_t now = 0;
    // True refuses the write of that path, as a full disk does.
    std::function<bool(const std::string& path)> refusesWrite;
    bool listsFolders = false;

private:
    bool test(const char* operation, const std::string& path);
    FileStamp stampOfFile(const std::string& path, const std::string& content) const;
    // Calls come from the refresh's worker while the window's thread may count them.
    void record(const char* operation, const std::string& path);
    mutable std::mutex callsMutex_;
};

// The program's local folder, L:\local\kvilon\, inside the memory file system.
class MemoryLocalFolder : public sys::LocalFolder {
public:
    static inline const std::string kRoot = "L:\\local\\kvilon\\";
    explicit MemoryLocalFolder(MemoryFileSystem& files) : files_(files) {}
    bool available() override;
    std::vector<std::string> subfolders() override;
    void makeSubfolder(const std::string& name) override;
    void removeSubfolder(const std::string& name) override;
    std::string readFile(const std::string& name) override { return files_.readFile(kRoot + name); }
    void writeFile(const std::string& name, std::string_view content) override {
        files_.replaceFile(kRoot + name, content);
    }
    std::string nowText() override { return now; }

    std::string now = "25.12.2026 9:05:07";

private:
    MemoryFileSystem& files_;
};

// An icon of the fake icon system: a picture name.
class FakeIconData : public sys::IconData {
public:
    explicit FakeIconData(std::string name) : picture(std::move(name)) {}
    std::string picture;
};

sys::Icon FakeIcon(const std::string& picture);
// The picture name of an icon; empty for an empty icon.
std::string PictureOf(const sys::Icon& icon);

// Contents of fake files: an icon file, a program with an icon, a program without one.
std::string IcoFile(const std::string& picture);
std::string ProgramFile(const std::string& picture);
inline const std::string kProgramWithoutIcon = "EXE:";

class FakeImageList : public sys::ImageList {
public:
    explicit FakeImageList(int pixels = sys::kSmallIconPixels) : side(pixels) {}
    int add(const sys::Icon& icon) override;
    sys::Icon iconAt(int index) const override;
    void clear() override { icons.clear(); }
    int count() const override { return static_cast<int>(icons.size()); }
    int imageSize() const override { return side; }
    void setImageSize(int pixels) override { side = pixels; }
    std::vector<sys::Icon> icons;
    int side;
};

// Reads and writes icon files through the memory file system, as the Win32 icon system reads
// and writes through its file system. The first icon of a program is looked up without a call.
// The sizes that pictures were asked at are kept, in order.
class FakeIconSystem : public sys::IconSystem {
public:
    explicit FakeIconSystem(MemoryFileSystem& files) : files_(files) {}
    sys::Icon loadFile(const std::string& path, int pixels) override;
    sys::Icon decodeListIcon(const std::string& content, const std::string& path, int pixels) override;
    sys::ProgramIcon firstIconOf(const std::string& file, int pixels) override;
    void saveFile(const sys::Icon& icon, const std::string& path) override;
    std::unique_ptr<sys::ImageList> newImageList(int pixels) override {
        return std::make_unique<FakeImageList>(pixels);
    }

    std::vector<int> sizesAsked;

    // The files whose first icon was asked for, in turn.
    std::vector<std::string> programsAsked;

private:
    MemoryFileSystem& files_;
};

class ScriptedShell : public sys::Shell {
public:
    struct Call {
        sys::WindowHandle owner;
        std::string file;
        std::string parameters;
    };
    std::uint32_t open(sys::WindowHandle owner, const std::string& file, const std::string& parameters) override;

    // The answer to every call; 42 is what the shell answers for a started program.
    std::function<std::uint32_t()> answer = [] { return 42u; };
    std::vector<Call> calls;
};

class FakeSystemInfo : public sys::SystemInfo {
public:
    std::string userName() override { return user; }
    std::string computerName() override { return computer; }
    std::string executablePath() override { return executable; }
    std::string localTimeText() override { return time; }
    std::string errorText(std::uint32_t code) override { return "error " + std::to_string(code); }

    std::string user = "ivanov";
    std::string computer = "PC-07";
    std::string executable = "C:\\kvilon\\kvilon.exe";
    std::string time = "9:05:07";
};

class FakeVersionReader : public sys::VersionInfoReader {
public:
    sys::FileVersionInfo read(const std::string& path) override { return answer(path); }
    std::function<sys::FileVersionInfo(const std::string&)> answer = [](const std::string&) {
        return sys::FileVersionInfo{};
    };
};

// The events written, in order; with `failing` set, every write fails.
class RecordingEventLog : public sys::EventLog {
public:
    void report(const LogEvent& event) override {
        if (failing)
            throw std::runtime_error("The event log file is full.");
        events.push_back(event);
    }
    std::vector<LogEvent> events;
    bool failing = false;
};

// The registry as group policy leaves it: the values of each key by name.
class FakeRegistry : public sys::Registry {
public:
    std::optional<PolicyValue> value(sys::RegistryRoot root, const std::string& key, const std::string& name) override {
        const auto it = values.find({root, key, name});
        return it == values.end() ? std::nullopt : std::optional<PolicyValue>(it->second);
    }
    // A value of the programs' policy key.
    void setPolicy(sys::RegistryRoot root, const std::string& name, PolicyValue value) {
        values[{root, std::string(kPolicyKey), name}] = std::move(value);
    }

    std::map<std::tuple<sys::RegistryRoot, std::string, std::string>, PolicyValue> values;
};

} // namespace kv::test
