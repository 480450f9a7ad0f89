/*
 * Every way to an icon ends in ImageIcon, which picks one image out of an icon file's bytes and
 * keeps a copy of just those bytes as the icon, whether the file is read here through the file
 * system or handed over already read.
 */
#include "disk_icon_system.h"

#include "fakes.h"
#include "sys/ico_format.h"

namespace kv::bench {
namespace {

// The bytes of the chosen image, which a window system would make its icon of.
class IcoImageData : public sys::IconData {
public:
    explicit IcoImageData(std::string bytes_) : bytes(std::move(bytes_)) {}
    std::string bytes;
};

sys::Icon ImageIcon(const std::string& file, int pixels, const std::string& path) {
    const sys::IcoImage image = sys::ChooseIcoImage(file, pixels, path);
    return sys::Icon(std::make_shared<const IcoImageData>(file.substr(image.offset, image.size)));
}

} // namespace

sys::Icon DiskIconSystem::loadFile(const std::string& path, int pixels) {
    return ImageIcon(files_.readFile(path), pixels, path);
}

sys::Icon DiskIconSystem::decodeListIcon(const std::string& content, const std::string& path, int pixels) {
    return ImageIcon(content, pixels, path);
}

sys::ProgramIcon DiskIconSystem::firstIconOf(const std::string& file, int pixels) {
    // Only IconError turns into NotProgram; any other exception from reading or choosing the image
    // passes on to the caller, so a failed read is not mistaken for a file without icons.
    try {
        return {sys::ProgramIconKind::Icon, loadFile(file, pixels)};
    } catch (const sys::IconError&) {
        return {sys::ProgramIconKind::NotProgram, {}};
    }
}

void DiskIconSystem::saveFile(const sys::Icon&, const std::string& path) {
    throw sys::IconError("A headless refresh writes no icon file: " + path);
}

std::unique_ptr<sys::ImageList> DiskIconSystem::newImageList(int pixels) {
    return std::make_unique<test::FakeImageList>(pixels);
}

} // namespace kv::bench
