#pragma once
#include "core/file_system.h"
#include "sys/icons.h"

namespace kv::sys::win32 {

// Icon files are read and written through a file system, so that they share its sharing,
// replacing and retrying with the menu files.
class Win32IconSystem : public sys::IconSystem {
public:
    explicit Win32IconSystem(FileSystem& files) : files_(files) {}

    sys::Icon loadFile(const std::string& path, int pixels) override;
    // The simple images that icon files mostly hold are decoded here, into no icon handle.
    sys::Icon decodeListIcon(const std::string& content, const std::string& path, int pixels) override;
    sys::ProgramIcon firstIconOf(const std::string& file, int pixels) override;
    void saveFile(const sys::Icon& icon, const std::string& path) override;
    std::unique_ptr<sys::ImageList> newImageList(int pixels) override;

private:
    FileSystem& files_;
};

} // namespace kv::sys::win32
