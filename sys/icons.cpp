/*
 * Words the icon errors in one place; the functions only return the IconError, and throwing it is
 * the caller's part.
 */
#include "icons.h"

#include <string>

namespace kv::sys {

IconError InvalidIconFile(std::string_view path) {
    return IconError("Invalid icon file \"" + std::string(path) + "\"");
}

IconError NoImageAtIndex(int index) {
    return IconError("No image at index " + std::to_string(index));
}

IconError CannotAddIcon() {
    return IconError("Cannot add the icon to the image list");
}

} // namespace kv::sys
