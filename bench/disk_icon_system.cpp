#include "disk_icon_system.h"

#include "fakes.h"
#include "sys/ico_format.h"

namespace kv::bench {
namespace {

// The bytes of the chosen image, which a window system would make its icon of.
class IcoImageData : public ui::IconData {
public:
    explicit IcoImageData(std::string bytes_) : bytes(std::move(bytes_)) {}
    std::string bytes;
};

ui::Icon ImageIcon(const std::string& file, int pixels, const std::string& path) {
    const ui::IcoImage image = ui::ChooseIcoImage(file, pixels, path);
    return ui::Icon(std::make_shared<const IcoImageData>(file.substr(image.offset, image.size)));
}

} // namespace

ui::Icon DiskIconSystem::loadFile(const std::string& path, int pixels) {
    return ImageIcon(files_.readFile(path), pixels, path);
}

ui::Icon DiskIconSystem::decodeListIcon(const std::string& content, const std::string& path, int pixels) {
    return ImageIcon(content, pixels, path);
}

ui::ProgramIcon DiskIconSystem::firstIconOf(const std::string& file, int pixels) {
    try {
        return {ui::ProgramIconKind::Icon, loadFile(file, pixels)};
    } catch (const ui::IconError&) {
        return {ui::ProgramIconKind::NotProgram, {}};
    }
}

void DiskIconSystem::saveFile(const ui::Icon&, const std::string& path) {
    throw ui::IconError("A headless refresh writes no icon file: " + path);
}

std::unique_ptr<ui::ImageList> DiskIconSystem::newImageList(int pixels) {
    return std::make_unique<test::FakeImageList>(pixels);
}

} // namespace kv::bench
