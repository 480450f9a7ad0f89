#include "icon_system.h"

#include "decoded_icon.h"
#include "icon.h"
#include "icon_picture.h"
#include "image_list.h"
#include "list_picture.h"
#include "sys/ico_format.h"
#include "text.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <shlobj.h>

namespace kv::sys::win32 {

namespace {

constexpr int kLargerSavedPixels = *std::prev(std::end(sys::kSavedIconPixels));

// The icon's picture at `side`, as an icon file keeps it, made of the best that it holds for
// that size.
sys::IconPicture SavedPictureOf(const sys::Icon& icon, int side) {
    if (const auto* file = icon.as<DecodedIcon>()) {
        const ListPicture picture = ListPictureOf(file->content(), side, file->path());
        return picture.decoded ? sys::ForIcoFile(*picture.decoded) : PictureOf(picture.system.get(), side);
    }
    const auto* system = icon.as<Win32Icon>();
    if (!system)
        throw sys::IconError("The icon holds no picture");
    return PictureOf(system->handleFor(side), side);
}

} // namespace

sys::Icon Win32IconSystem::loadFile(const std::string& path, int pixels) {
    const std::string file = files_.readFile(path);
    return MakeIcon(SystemIconOf(file, sys::ChooseIcoImage(file, pixels, path), pixels, path), pixels);
}

sys::Icon Win32IconSystem::decodeListIcon(const std::string& content, const std::string& path, int pixels) {
    return MakeDecodedIcon(content, path, pixels);
}

namespace {

// The first icon of the file at `pixels`, made of its image that suits that size best; S_FALSE
// for a program or library without icons.
HRESULT ExtractFirstIcon(const std::wstring& file, int pixels, UniqueIcon& icon) {
    HICON extracted = nullptr;
    const HRESULT result = SHDefExtractIconW(file.c_str(), 0, 0, &extracted, nullptr, static_cast<UINT>(pixels));
    icon.reset(extracted);
    return result == S_OK && !icon ? S_FALSE : result;
}

} // namespace

sys::ProgramIcon Win32IconSystem::firstIconOf(const std::string& file, int pixels) {
    // Two readings where the sizes differ: asked for both at once, the system makes the second
    // of the image that it chose for the first.
    const std::wstring name = Wide(file);
    UniqueIcon icon;
    const HRESULT result = ExtractFirstIcon(name, pixels, icon);
    if (result != S_OK)
        return {result == S_FALSE ? sys::ProgramIconKind::None : sys::ProgramIconKind::NotProgram, {}};
    UniqueIcon saved;
    if (pixels < kLargerSavedPixels)
        ExtractFirstIcon(name, kLargerSavedPixels, saved);
    return {sys::ProgramIconKind::Icon, MakeIcon(std::move(icon), pixels, std::move(saved))};
}

void Win32IconSystem::saveFile(const sys::Icon& icon, const std::string& path) {
    std::vector<sys::IconPicture> pictures;
    for (const int side : sys::kSavedIconPixels)
        pictures.push_back(SavedPictureOf(icon, side));
    files_.replaceFile(path, sys::EncodeIcoFile(pictures));
}

std::unique_ptr<sys::ImageList> Win32IconSystem::newImageList(int pixels) {
    return std::make_unique<Win32ImageList>(pixels);
}

} // namespace kv::sys::win32
