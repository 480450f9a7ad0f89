#pragma once
// The icon system of a headless window that reads its icon files for real: a file is read
// through the file system and its image for the tree chosen by the portable reader of the
// format, as the Win32 icon system does before it hands that image to the window system. The
// first icon of a program is read the same way, from a program file that holds an icon file.

#include "core/file_system.h"
#include "sys/icons.h"

#include <memory>
#include <string>

namespace kv::bench {

class DiskIconSystem : public sys::IconSystem {
public:
    explicit DiskIconSystem(FileSystem& files) : files_(files) {}

    sys::Icon loadFile(const std::string& path, int pixels) override;
    sys::Icon decodeListIcon(const std::string& content, const std::string& path, int pixels) override;
    sys::ProgramIcon firstIconOf(const std::string& file, int pixels) override;
    // The refresh writes no icon files: IconError.
    void saveFile(const sys::Icon& icon, const std::string& path) override;
    std::unique_ptr<sys::ImageList> newImageList(int pixels) override;

private:
    FileSystem& files_;
};

} // namespace kv::bench
