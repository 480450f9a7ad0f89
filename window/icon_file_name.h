#pragma once
// The icon file of a menu item is named after its caption, inside the icon folder. Captions come
// from a shared menu file that anyone with write access to it may have edited, so a caption
// that would name a file elsewhere, or a device, is never used as a path.

#include "core/errors.h"

#include <string>
#include <string_view>

namespace kv {

// The icon folder of a menu folder, with its trailing backslash.
std::string IconFolderOf(std::string_view menuPath);

// False for a caption that leads out of the icon folder or off the plain file: one that starts
// with a separator (an absolute or UNC path), one that holds a colon (a drive, or a stream of
// another file), one with a component made of dots and blanks that goes up a level ("..",
// also as ". ." forms that Windows trims to it), or one with a component that names a device.
// Subfolders of the icon folder are allowed.
bool StaysInIconFolder(std::string_view caption);

class IconNameError : public PlatformError {
    using PlatformError::PlatformError;
};

// "Недопустимое имя файла иконки:" followed by the caption.
IconNameError InvalidIconName(std::string_view caption);

} // namespace kv
