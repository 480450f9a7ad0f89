#pragma once
#include "core/file_system.h"
#include "sys/icons.h"

namespace kv::win32 {

// Icon files are read and written through a file system, so that they share its sharing,
// replacing and retrying with the menu files.
class Win32IconSystem : public ui::IconSystem {
public:
    explicit Win32IconSystem(FileSystem& files) : files_(files) {}

    ui::Icon loadFile(const std::string& path, int pixels) override;
    // The simple images that icon files mostly hold are decoded here, into no icon handle.
    ui::Icon decodeListIcon(const std::string& content, const std::string& path, int pixels) override;
    ui::ProgramIcon firstIconOf(const std::string& file, int pixels) override;
    void saveFile(const ui::Icon& icon, const std::string& path) override;
    std::unique_ptr<ui::ImageList> newImageList(int pixels) override;

private:
    FileSystem& files_;
};

} // namespace kv::win32
