#pragma once
// Pictures of the menu: icon files, the first icon of a program, and the image lists that the
// tree shows them from.
//
// An Icon is a cheap, shared, immutable picture: copying it copies a reference, and the picture
// is released with its last copy. What it holds belongs to the icon system that made it (a real
// icon of the window system, or whatever a test fake puts there); the icons of one system go
// only into the image lists of the same system.

#include "core/errors.h"
#include "image_list.h"

#include <memory>
#include <string>
#include <string_view>

namespace kv::sys {

// The pictures of the tree at 100 %: at another scale they are as much larger.
inline constexpr int kSmallIconPixels = 16;
// The sizes of the images of the icon files that the programs write, the small one first: what
// a screen at up to twice the density of 100 % shows is made of them without growing a picture.
inline constexpr int kSavedIconPixels[] = {kSmallIconPixels, 32};

// The picture behind an Icon; each icon system derives its own.
class IconData {
public:
    virtual ~IconData() = default;
};

class Icon {
public:
    Icon() = default;
    explicit Icon(std::shared_ptr<const IconData> data) : data_(std::move(data)) {}
    bool empty() const { return data_ == nullptr; }
    // The picture as its icon system knows it; null when it is empty or of another kind.
    template <class Data> const Data* as() const { return dynamic_cast<const Data*>(data_.get()); }
    bool operator==(const Icon&) const = default;

private:
    std::shared_ptr<const IconData> data_;
};

// A file that is no valid icon, an image that an image list does not hold, an icon that it
// cannot take.
class IconError : public PlatformError {
    using PlatformError::PlatformError;
};

IconError InvalidIconFile(std::string_view path);
IconError NoImageAtIndex(int index);
IconError CannotAddIcon();

// What the first icon of a file turned out to be.
enum class ProgramIconKind {
    Icon,       // the file has one: it is in `icon`
    None,       // a program or library without icons
    NotProgram, // not a program, library or icon file
};

struct ProgramIcon {
    ProgramIconKind kind = ProgramIconKind::None;
    Icon icon;
};

class IconSystem {
public:
    virtual ~IconSystem() = default;
    // Loads an icon file, taking the picture that suits `pixels` best, at that size.
    // FileOpenError when the file cannot be read, IconError when it is no valid icon.
    virtual Icon loadFile(const std::string& path, int pixels) = 0;
    // The content of an icon file, read already, for the image lists, its picture made at
    // `pixels` (the size of the lists) of the image that suits that size best. The picture need
    // not be one that windows can show, so that a system may decode and add it more cheaply; the
    // icon keeps what it needs to make the picture at another size. IconError, naming the file at
    // `path`, when it is no valid icon.
    virtual Icon decodeListIcon(const std::string& content, const std::string& path, int pixels) = 0;
    // The first icon of a program, library or icon file, at `pixels`; the icon keeps the picture
    // at the larger size that the saving writes too, where that is larger.
    virtual ProgramIcon firstIconOf(const std::string& file, int pixels) = 0;
    // Writes the picture as a standard icon file with one image of each size of kSavedIconPixels,
    // each made of the best the icon holds for it, replacing the file whole: a failed write leaves
    // no empty or partial file behind. FileCreateError when the file cannot be written, IconError
    // when the icon holds no picture that can be read.
    virtual void saveFile(const Icon& icon, const std::string& path) = 0;
    // An empty image list of pictures of `pixels` by `pixels` with masks, for icons of this
    // system.
    virtual std::unique_ptr<ImageList> newImageList(int pixels) = 0;
};

} // namespace kv::sys
