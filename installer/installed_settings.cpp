#include "installed_settings.h"

#include "core/settings.h"
#include "menu_path_line.h"

#include <vector>

namespace kv::installer {

namespace {

std::string WithBackslash(std::string folder) {
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    return folder;
}

} // namespace

bool MenuPathAllowed(std::string_view menuPath) {
    return menuPath.find_first_of(std::string_view("\r\n\0\"", 4)) == std::string_view::npos;
}

std::string InstallerData(const InstalledSettings& settings) {
    std::string data = '"' + settings.folder + "\" \"" + settings.menuPath + '"';
    if (!settings.keptText.empty())
        data += '\n' + settings.keptText;
    return data;
}

std::optional<InstalledSettings> ParseInstallerData(std::string_view data) {
    const auto lineBreak = data.find('\n');
    const std::string_view kept = lineBreak == std::string_view::npos ? std::string_view() : data.substr(lineBreak + 1);
    std::vector<std::string> fields;
    std::string_view tail = data.substr(0, lineBreak);
    while (true) {
        const auto start = tail.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        if (tail[start] != '"')
            return std::nullopt;
        const auto end = tail.find('"', start + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        fields.emplace_back(tail.substr(start + 1, end - start - 1));
        tail = tail.substr(end + 1);
    }
    if (fields.size() != 2 || fields[0].empty())
        return std::nullopt;
    return InstalledSettings{WithBackslash(fields[0]), fields[1], std::string(kept)};
}

std::string InstalledSettingsPath(const InstalledSettings& settings) {
    return WithBackslash(settings.folder) + "start.ini";
}

std::string InstalledSettingsText(const InstalledSettings& settings) {
    if (!settings.menuPath.empty())
        return settings.keptText.empty() ? NewSettingsText(settings.menuPath)
                                         : WithMenuPath(settings.keptText, settings.menuPath);
    if (!settings.keptText.empty())
        return settings.keptText;
    return NewSettingsText(WithBackslash(settings.folder));
}

} // namespace kv::installer
