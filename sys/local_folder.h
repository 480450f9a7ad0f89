#pragma once
// The program's own folder for this user on this computer, in the local application data, where
// the launcher keeps the last good copy of each menu it showed. Nothing in it is ever shared.
// Names within it are Windows-1251 texts written the Windows way, relative to the folder
// ("a\ico\x.ico"); the folder's own path never leaves it, since a profile path may hold
// characters that Windows-1251 has not.

#include <string>
#include <string_view>
#include <vector>

namespace kv::sys {

class LocalFolder {
public:
    virtual ~LocalFolder() = default;
    // Whether the folder is there, made when it is missing: false when the system gives none, or
    // when it is a link, whose target is not ours to fill or to clear.
    virtual bool available() = 0;
    // The names of the folders in it.
    virtual std::vector<std::string> subfolders() = 0;
    // Makes the folder of that name in it, also a nested one ("a\ico"), when it is missing.
    // FileCreateError when it cannot.
    virtual void makeSubfolder(const std::string& name) = 0;
    // Removes the folder of that name with all it holds, as far as it can. A link met on the way,
    // that folder itself included, goes as a link: what it points to stays.
    virtual void removeSubfolder(const std::string& name) = 0;
    // The whole content of a file in it. FileOpenError when it cannot be read.
    virtual std::string readFile(const std::string& name) = 0;
    // Writes a file in it whole, replacing one of that name. FileCreateError when it cannot.
    virtual void writeFile(const std::string& name, std::string_view content) = 0;
    // Writes a file in it whole and puts it in the place of the one of that name in one step, so
    // that a reader meets the old file or the new one, never a part. FileCreateError when it
    // cannot, the old file then as it was. A folder that cannot do better writes it in place.
    virtual void replaceFile(const std::string& name, std::string_view content) { writeFile(name, content); }
    // The current local date and time as the user's locale writes them (25.12.2026 9:05:07 on a
    // Russian system).
    virtual std::string nowText() = 0;
};

} // namespace kv::sys
