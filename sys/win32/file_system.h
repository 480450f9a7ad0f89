#pragma once
// The menu's files on Windows.
//
// Writers write a temporary file beside the target and rename it over the target in one step, so
// that a reader meets the old file or the new one, never a part of one nor none, and a failed
// write leaves the old file as it was; a write-protected file is not replaced. Readers open with
// read and delete sharing, which lets a writer that meets the file held for long move it aside,
// and take only files on disk, never a device or a pipe. Both wait a moment for a file that
// another holds. Saves remove the stale temporaries of the folders they write into.
//
// The file test answers for a device name (NUL, COM1.ico) as for a file: a caller that opens
// what it found keeps device names away. A path that holds a zero character is no file to any
// call (COM1\0x.ico would reach the system as COM1).
//
// The file and folder tests and the listing raise sys::ServerDidNotAnswer when the server of a network path gave
// no answer; wrap this file system in a sys::DeadServerCache, which turns that into "no such
// file" and spares the other paths of that server the same wait.

#include "core/file_system.h"

namespace kv::sys::win32 {

class Win32FileSystem : public FileSystem {
public:
    bool fileExists(const std::string& path) override;
    bool folderExists(const std::string& path) override;
    // FileOpenError with the system's text for the cause.
    std::string readFile(const std::string& path) override;
    // FileCreateError with the system's text for the cause.
    void replaceFile(const std::string& path, std::string_view content) override;
    // Size and time of last change from the file's attributes, without opening it.
    std::optional<FileStamp> stampOf(const std::string& path) override;
    // FindFirstFileW and FindNextFileW over the folder: a folder that is not there holds no
    // files; one that may not be listed gives none.
    std::optional<std::vector<ListedFile>> listFiles(const std::string& folder) override;

private:
    TemporarySweeps sweeps_;
};

} // namespace kv::sys::win32
