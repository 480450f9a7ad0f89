#include "icon_system.h"

#include "decoded_icon.h"
#include "icon.h"
#include "icon_picture.h"
#include "image_list.h"
#include "sys/ico_format.h"
#include "text.h"

#include <cstdint>
#include <optional>

#include <shellapi.h>

namespace kv::win32 {

namespace {

ui::Icon SystemIcon(const std::string& file, const ui::IcoImage& image, int pixels, const std::string& path) {
    // The call only reads the image, whatever its parameter says.
    UniqueIcon icon(CreateIconFromResourceEx(reinterpret_cast<BYTE*>(const_cast<char*>(file.data()) + image.offset),
                                             static_cast<DWORD>(image.size), TRUE, 0x00030000, pixels, pixels,
                                             LR_DEFAULTCOLOR));
    if (!icon)
        throw ui::InvalidIconFile(path);
    return MakeIcon(std::move(icon));
}

} // namespace

ui::Icon Win32IconSystem::loadFile(const std::string& path, int pixels) {
    const std::string file = files_.readFile(path);
    return SystemIcon(file, ui::ChooseIcoImage(file, pixels, path), pixels, path);
}

ui::Icon Win32IconSystem::decodeListIcon(const std::string& content, const std::string& path) {
    const ui::IcoImage image = ui::ChooseIcoImage(content, ui::kSmallIconPixels, path);
    if (const std::optional<ui::IconPicture> picture = ui::DecodeIcoImage(content, image))
        return MakeDecodedIcon(*picture);
    return SystemIcon(content, image, ui::kSmallIconPixels, path);
}

ui::ProgramIcon Win32IconSystem::firstIconOf(const std::string& file) {
    const HICON result = ExtractIconW(GetModuleHandleW(nullptr), Wide(file).c_str(), 0);
    // Besides an icon, the result is one of two numbers.
    switch (reinterpret_cast<std::uintptr_t>(result)) {
    case 0:
        return {ui::ProgramIconKind::None, {}};
    case 1:
        return {ui::ProgramIconKind::NotProgram, {}};
    default:
        return {ui::ProgramIconKind::Icon, MakeIcon(UniqueIcon(result))};
    }
}

void Win32IconSystem::saveFile(const ui::Icon& icon, const std::string& path) {
    if (const ui::IconPicture* decoded = DecodedPictureOf(icon)) {
        files_.replaceFile(path, ui::EncodeIcoFile(ui::ForIcoFile(*decoded)));
        return;
    }
    const HICON handle = HandleOf(icon);
    if (!handle)
        throw ui::IconError("The icon holds no picture");
    files_.replaceFile(path, ui::EncodeIcoFile(PictureOf(handle)));
}

std::unique_ptr<ui::ImageList> Win32IconSystem::newImageList() {
    return std::make_unique<Win32ImageList>();
}

} // namespace kv::win32
