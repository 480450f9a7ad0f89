#pragma once
// The file operations that the menu needs, behind one interface so that the Windows layer can
// bring its own (sharing modes, retries, dead servers) and tests can record or fail them.
// Paths are Windows-1251 texts written the Windows way.

#include "temporary_files.h"
#include "zero_in_path.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Some shares keep a file's time of change to two seconds: a file written again within them, at
// the same size, keeps its stamp.
inline constexpr std::chrono::seconds kCoarsestStampTime{2};

// What a file system tells of a file without reading it: its size and the time of its last
// change, in the file system's own units. A file written anew differs in one of them, unless it
// was written within kCoarsestStampTime of the stamp's time: only a settled stamp, taken that
// long after it, tells every later write.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t changed = 0;
    bool settled = true;
    bool operator==(const FileStamp&) const = default;
};

// One file of a folder as the folder's listing gives it.
struct ListedFile {
    // Within the folder, in the letter case the folder keeps.
    std::string name;
    FileStamp stamp;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // True for an existing file that is not a folder.
    virtual bool fileExists(const std::string& path) = 0;
    // True for an existing folder.
    virtual bool folderExists(const std::string& path) = 0;
    // The whole content of a file on disk; FileOpenError ("Cannot open file ...") when it cannot
    // be read or is no disk file (a device, a pipe).
    virtual std::string readFile(const std::string& path) = 0;
    // Replaces the file whole in one step: a reader meets the old content or the new, and a
    // failed write leaves the old file as it was. A write-protected file is not replaced.
    // FileCreateError ("Cannot create file ...").
    virtual void replaceFile(const std::string& path, std::string_view content) = 0;
    // The stamp of an existing file; none when there is no such file or the file system cannot
    // tell, and a caller that must know what the file holds then reads it.
    virtual std::optional<FileStamp> stampOf(const std::string& /*path*/) { return std::nullopt; }
    // The files of a folder (its subfolders left out) with their stamps, in one listing, which a
    // share answers in a few round trips where a test of each name would cost one each. A folder
    // that is not there holds none; none at all when the folder cannot be listed or the file
    // system cannot tell, and a caller then asks of each file it needs.
    virtual std::optional<std::vector<ListedFile>> listFiles(const std::string& /*folder*/) { return std::nullopt; }
};

// The standard library's file system. On Windows paths are used as they stand; elsewhere a
// backslash separates folders, so that the same menus and tests serve both. Only regular files
// count as files. A file that nobody may write (no write permission bit) is write-protected, also
// for root; a replaced file keeps its permissions. Saves remove the stale temporaries of the
// folders they write into.
class StdFileSystem : public FileSystem {
public:
    bool fileExists(const std::string& path) override;
    bool folderExists(const std::string& path) override;
    std::string readFile(const std::string& path) override;
    void replaceFile(const std::string& path, std::string_view content) override;
    std::optional<FileStamp> stampOf(const std::string& path) override;
    std::optional<std::vector<ListedFile>> listFiles(const std::string& folder) override;

private:
    TemporarySweeps sweeps_;
};

std::filesystem::path NativePath(std::string_view path);

} // namespace kv
