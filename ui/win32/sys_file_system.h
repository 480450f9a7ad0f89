#pragma once
// The menu's files on Windows.
//
// Readers open with read and delete sharing, so that a writer's rename can put a new file in
// place while a launcher reads the old one. Writers write a temporary file beside the target
// and move it over the target in one step, so that a reader meets the old file or the new one,
// never a part of one, and a failed write leaves the old file as it was.
//
// The file and folder tests raise ui::ServerDidNotAnswer when the server of a network path gave
// no answer; wrap this file system in a ui::DeadServerCache, which turns that into "no such
// file" and spares the other paths of that server the same wait.

#include "core/file_system.h"

namespace kv::win32 {

class Win32FileSystem : public FileSystem {
public:
    bool fileExists(const std::string& path) override;
    bool folderExists(const std::string& path) override;
    // FileOpenError with the system's text for the cause.
    std::string readFile(const std::string& path) override;
    // FileCreateError with the system's text for the cause.
    void replaceFile(const std::string& path, std::string_view content) override;
};

} // namespace kv::win32
