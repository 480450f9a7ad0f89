#pragma once
// "start.ini" beside the executable: where the menu folder is and what the menu file is called,
// and the administrator's policies over three of its keys.

#include "file_system.h"
#include "policy.h"
#include "sinks.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kv {

// Where a setting's value came from. The computer's policy wins over the user's, as in every
// program under group policy, and either wins over "start.ini"; a key that none of them names
// takes the program's default.
enum class SettingSource { Default, File, UserPolicy, MachinePolicy };

struct Settings {
    std::string MenuPath;
    std::string MenuFileName;
    // The launcher's key combination that brings it up from anywhere ("Ctrl+Alt+M"); empty for
    // none.
    std::string Hotkey;
    // LocalCopy=0 turns off the launcher's last good copy of the menu.
    bool LocalCopy = true;

    SettingSource MenuPathFrom = SettingSource::Default;
    SettingSource HotkeyFrom = SettingSource::Default;
    SettingSource LocalCopyFrom = SettingSource::Default;
};

// "политика компьютера", "политика пользователя", "start.ini" or "по умолчанию".
std::string SourceText(SettingSource source);

// A setting that a policy may set, as the check and the About box name it: its name, its value
// as "start.ini" writes it, and where it came from.
struct PolicySetting {
    std::string_view name;
    std::string value;
    SettingSource from;
};

// The settings of kPolicies, in their order.
std::array<PolicySetting, std::size(kPolicies)> PolicySettings(const Settings& settings);

inline constexpr std::string_view kLauncherMenuFileName = "start.txt";
inline constexpr std::string_view kConfiguratorMenuFileName = "menu.ini";

struct SettingsSeams {
    FileSystem& files;
    std::string executablePath; // the running program's full path, Windows style
    std::string_view defaultMenuFileName;
    MessageSink message;
    std::function<void()> requestEnd; // the program ends when its message loop next runs
    PolicyLookup policies = {};       // none: no policy is read
};

// The folder of a path up to and including its last backslash.
std::string FolderOf(std::string_view path);

// The bytes of the "start.ini" that names this menu folder and nothing else: the file that the
// settings step creates on a first start, and the one that the installer writes.
std::string NewSettingsText(std::string_view menuPath);

// Reads the settings, or creates the file with the executable's folder as menu folder when it is
// missing. An unreadable file is ignored silently; a file that cannot be created asks the
// program to end, with the settings empty. Otherwise the policies then take the place of what
// the file says; a missing file is created as it would be without them.
Settings LoadSettings(const SettingsSeams& seams);

} // namespace kv
