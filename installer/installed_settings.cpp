/*
 * Packs an install's settings into one string, reads them back and builds the text of start.ini
 * from them. RefusedSettings has to pass first: the quoted form has no escapes, so a quote or line
 * break in a value would shift the fields that ParseInstallerData cuts out. What it returns can go
 * straight to InstalledSettingsPath and InstalledSettingsText, which only build strings and write
 * no file.
 */
#include "installed_settings.h"

#include "core/cp1251.h"
#include "core/settings.h"
#include "menu_path_line.h"

#include <vector>

namespace kv::installer {

using namespace kv::literals;

namespace {

std::string WithBackslash(std::string folder) {
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    return folder;
}

} // namespace

std::string RefusedSettings(const InstalledSettings& settings) {
    const auto fitsOneLine = [](std::string_view value) {
        // The length 4 is given because a plain literal would end at its zero, leaving the quote
        // out of the search.
        return value.find_first_of(std::string_view("\r\n\0\"", 4)) == std::string_view::npos;
    };
    if (!fitsOneLine(settings.menuPath))
        return std::string("MENUPATH не может содержать перевод строки, нулевой символ или кавычку"_cp);
    if (!fitsOneLine(settings.hotkey))
        return std::string("HOTKEY не может содержать перевод строки, нулевой символ или кавычку"_cp);
    if (!settings.localCopy.empty() && settings.localCopy != "0" && settings.localCopy != "1")
        return std::string("LOCALCOPY может быть только 0 или 1"_cp);
    return {};
}

std::string InstallerData(const InstalledSettings& settings) {
    std::string data;
    for (const std::string* field : {&settings.folder, &settings.menuPath, &settings.hotkey, &settings.localCopy})
        data += (data.empty() ? "\"" : " \"") + *field + '"';
    if (!settings.keptText.empty())
        data += '\n' + settings.keptText;
    return data;
}

std::optional<InstalledSettings> ParseInstallerData(std::string_view data) {
    const auto lineBreak = data.find('\n');
    // Only the first line break splits the data, so the kept text may hold breaks and quotes of
    // its own.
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
    if (fields.size() != 4 || fields[0].empty())
        return std::nullopt;
    // Follows the order of the struct's members, where the kept text stands third, not last as in
    // the data.
    return InstalledSettings{WithBackslash(fields[0]), fields[1], std::string(kept), fields[2], fields[3]};
}

std::string InstalledSettingsPath(const InstalledSettings& settings) {
    return WithBackslash(settings.folder) + "start.ini";
}

std::string InstalledSettingsText(const InstalledSettings& settings) {
    std::string text = settings.keptText;
    // A new text already names the menu folder, so only a kept one needs that line set.
    if (text.empty())
        text = NewSettingsText(settings.menuPath.empty() ? WithBackslash(settings.folder) : settings.menuPath);
    else if (!settings.menuPath.empty())
        text = WithMainLine(text, kMenuPathPolicy.name, settings.menuPath);
    if (!settings.hotkey.empty())
        text = WithMainLine(text, kHotkeyPolicy.name, settings.hotkey);
    if (!settings.localCopy.empty())
        text = WithMainLine(text, kLocalCopyPolicy.name, settings.localCopy);
    return text;
}

} // namespace kv::installer
