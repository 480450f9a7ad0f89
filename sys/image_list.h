#pragma once
// The pictures of a tree: a list of 16 by 16 images with masks, indexed from 0.

namespace kv::ui {

class Icon;

class ImageList {
public:
    virtual ~ImageList() = default;
    // Adds a copy of the picture, reduced to the list's size; returns its index. IconError when
    // the list cannot take it.
    virtual int add(const Icon& icon) = 0;
    // A new icon made of the image at `index`; IconError when no image has that index.
    virtual Icon iconAt(int index) const = 0;
    virtual void clear() = 0;
    virtual int count() const = 0;
};

} // namespace kv::ui
