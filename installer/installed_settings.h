#pragma once
// The "start.ini" that the installer leaves beside the programs. Users cannot write into the
// program files folder, so a launcher that found no settings file there on its first start could
// not create one and would end: the installer writes it at every install instead. An upgrade or a
// repair keeps the file it finds, so that no computer loses its menu: without a menu folder byte
// for byte, with one all but the line that names the menu folder.

#include <optional>
#include <string>
#include <string_view>

namespace kv::installer {

struct InstalledSettings {
    std::string folder;   // the install folder, with its trailing backslash
    std::string menuPath; // the menu folder the administrator named; empty for none
    std::string keptText; // the start.ini found before the install; empty for none
};

// Whether the step can write this menu folder: a line break would start lines of its own in
// start.ini (keys the administrator never set), and neither it, a zero character nor a quote
// can pass through the data below. No Windows path holds any of them.
bool MenuPathAllowed(std::string_view menuPath);

// What the installer hands its step: "FOLDER" "MENUPATH", each between double quotes, then, when
// a start.ini is kept, a line break and its bytes. A Windows path holds no quote and no line
// break (MenuPathAllowed), so there are no escapes and a trailing backslash stays a backslash.
std::string InstallerData(const InstalledSettings& settings);

// Reads that data back. Nothing for any other shape.
std::optional<InstalledSettings> ParseInstallerData(std::string_view data);

// Where the file goes and what it holds: the kept file with the administrator's menu folder on
// its MenuPath line, or without a kept file the bytes that the launcher writes on a first start
// naming that folder; without a menu folder the kept file as it was; without both the install
// folder as menu folder.
std::string InstalledSettingsPath(const InstalledSettings& settings);
std::string InstalledSettingsText(const InstalledSettings& settings);

} // namespace kv::installer
