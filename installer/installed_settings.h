#pragma once
// The "start.ini" that the installer leaves beside the programs. Users cannot write into the
// program files folder, so a launcher that found no settings file there on its first start could
// not create one and would end: the installer writes it at every install instead.

#include <optional>
#include <string>
#include <string_view>

namespace kv::installer {

struct InstalledSettings {
    std::string folder;   // the install folder, with its trailing backslash
    std::string menuPath; // the menu folder the administrator named; empty for none
};

// Reads what the installer hands its step: "FOLDER" "MENUPATH", each between double quotes. A
// Windows path holds no quote, so there are no escapes and a trailing backslash stays a
// backslash. Nothing for any other shape.
std::optional<InstalledSettings> ParseInstallerData(std::string_view data);

// Where the file goes and what it holds: the bytes that the launcher writes on a first start,
// with the administrator's menu folder or, without one, the install folder.
std::string InstalledSettingsPath(const InstalledSettings& settings);
std::string InstalledSettingsText(const InstalledSettings& settings);

} // namespace kv::installer
