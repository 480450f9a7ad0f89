#pragma once
// The program's own folder for this user on this computer, in the local application data, where
// the launcher keeps the last good copy of each menu it showed. Nothing in it is ever shared.
// Names and paths are Windows-1251 texts written the Windows way.

#include <string>
#include <vector>

namespace kv::ui {

class LocalFolder {
public:
    virtual ~LocalFolder() = default;
    // The folder with its trailing backslash, made when it is missing; empty when the system
    // gives none.
    virtual std::string path() = 0;
    // The names of the folders in it.
    virtual std::vector<std::string> subfolders() = 0;
    // Makes the folder of that name in it, also a nested one ("a\ico"), when it is missing.
    // FileCreateError when it cannot.
    virtual void makeSubfolder(const std::string& name) = 0;
    // Removes the folder of that name with all it holds, as far as it can.
    virtual void removeSubfolder(const std::string& name) = 0;
    // The current local date and time as the user reads them (25.12.2026 9:05:07).
    virtual std::string nowText() = 0;
};

} // namespace kv::ui
