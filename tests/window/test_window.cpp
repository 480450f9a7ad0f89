/*
 * Looks up a node's picture by image index, giving "" past the list's end.
 */
#include "test_window.h"

namespace kv::test {

std::string TestWindow::pictureOf(const MenuNode& node) const {
    if (node.imageIndex() >= il1->count())
        return {};
    return PictureOf(il1->iconAt(node.imageIndex()));
}

} // namespace kv::test
