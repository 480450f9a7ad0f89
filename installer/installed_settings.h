#pragma once
// The "start.ini" that the installer leaves beside the programs. Users cannot write into the
// program files folder, so a launcher that found no settings file there on its first start could
// not create one and would end: the installer writes it at every install instead. An upgrade or a
// repair keeps the file it finds, so that no computer loses its menu: byte for byte but the lines
// of the settings the administrator passed to the package (MENUPATH, HOTKEY, LOCALCOPY).

#include <optional>
#include <string>
#include <string_view>

namespace kv::installer {

struct InstalledSettings {
    std::string folder;      // the install folder, with its trailing backslash
    std::string menuPath;    // the menu folder the administrator named; empty for none
    std::string keptText;    // the start.ini found before the install; empty for none
    std::string hotkey{};    // the hotkey the administrator named; empty for none
    std::string localCopy{}; // "0" or "1" as the administrator chose; empty for no choice
};

// Why the step cannot write these settings, in a line for the install's log; empty when it can.
// A line break in a value would start lines of its own in start.ini (keys the administrator never
// set), and neither it, a zero character nor a quote can pass through the data below; no Windows
// path and no hotkey holds any of them. LOCALCOPY is 0 or 1, the two choices the guide names:
// anything else is a mistake better stopped than read as "on".
std::string RefusedSettings(const InstalledSettings& settings);

// What the installer hands its step: "FOLDER" "MENUPATH" "HOTKEY" "LOCALCOPY", each between
// double quotes, then, when a start.ini is kept, a line break and its bytes. No value holds a
// quote or a line break (RefusedSettings), so there are no escapes and a trailing backslash stays
// a backslash.
std::string InstallerData(const InstalledSettings& settings);

// Reads that data back. Nothing for any other shape.
std::optional<InstalledSettings> ParseInstallerData(std::string_view data);

// Where the file goes and what it holds: the kept file with each setting the administrator passed
// on its own line, or without a kept file the bytes that the launcher writes on a first start
// naming the menu folder (the install folder without one), those settings' lines added; without
// any of them the kept file as it was.
std::string InstalledSettingsPath(const InstalledSettings& settings);
std::string InstalledSettingsText(const InstalledSettings& settings);

} // namespace kv::installer
