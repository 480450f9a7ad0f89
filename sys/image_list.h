#pragma once
// The pictures of a tree: a list of square images with masks, all of one size, indexed from 0.

namespace kv::sys {

class Icon;

class ImageList {
public:
    virtual ~ImageList() = default;
    // Adds a picture made of the icon at the list's size; returns its index. The list keeps the
    // icon, which may hold the picture at other sizes too. IconError when the list cannot take it.
    virtual int add(const Icon& icon) = 0;
    // The icon that the image at `index` was made of; IconError when no image has that index.
    virtual Icon iconAt(int index) const = 0;
    virtual void clear() = 0;
    virtual int count() const = 0;
    // The side of the images, in pixels.
    virtual int imageSize() const = 0;
    // Makes every image anew at `pixels` by `pixels` of the icon that it was made of, each at its
    // index, as a screen of another density needs them.
    virtual void setImageSize(int pixels) = 0;
};

} // namespace kv::sys
