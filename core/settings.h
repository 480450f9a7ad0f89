#pragma once
// "start.ini" beside the executable: where the menu folder is and what the menu file is called.

#include "file_system.h"
#include "sinks.h"

#include <functional>
#include <string>
#include <string_view>

namespace kv {

struct Settings {
    std::string MenuPath;
    std::string MenuFileName;
    // The launcher's key combination that brings it up from anywhere ("Ctrl+Alt+M"); empty for
    // none.
    std::string Hotkey;
    // LocalCopy=0 turns off the launcher's last good copy of the menu.
    bool LocalCopy = true;
};

inline constexpr std::string_view kLauncherMenuFileName = "start.txt";
inline constexpr std::string_view kConfiguratorMenuFileName = "menu.ini";

struct SettingsSeams {
    FileSystem& files;
    std::string executablePath; // the running program's full path, Windows style
    std::string_view defaultMenuFileName;
    MessageSink message;
    std::function<void()> requestEnd; // the program ends when its message loop next runs
};

// The folder of a path up to and including its last backslash.
std::string FolderOf(std::string_view path);

// The bytes of the "start.ini" that names this menu folder and nothing else: the file that the
// settings step creates on a first start, and the one that the installer writes.
std::string NewSettingsText(std::string_view menuPath);

// Reads the settings, or creates the file with the executable's folder as menu folder when it is
// missing. An unreadable file is ignored silently; a file that cannot be created asks the
// program to end.
Settings LoadSettings(const SettingsSeams& seams);

} // namespace kv
