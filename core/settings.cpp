#include "settings.h"

#include "cp1251.h"
#include "ini_image.h"

namespace kv {

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('\\');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string NewSettingsText(std::string_view menuPath) {
    IniImage ini;
    ini.writeString("main", "MenuPath", menuPath);
    return ini.text();
}

Settings LoadSettings(const SettingsSeams& seams) {
    const std::string folder = FolderOf(seams.executablePath);
    std::string path = folder;
    if (path.empty() || path.back() != '\\')
        path += '\\';
    path += "start.ini";

    Settings settings;
    // A folder of that name is a settings file that cannot be read, not a missing one that the
    // step should try to create in its place.
    if (seams.files.fileExists(path) || seams.files.folderExists(path)) {
        try {
            const IniImage ini(seams.files.readFile(path));
            settings.MenuPath = ini.readString("main", "MenuPath", folder);
            settings.MenuFileName = ini.readString("main", "MenuFileName", seams.defaultMenuFileName);
            settings.Hotkey = ini.readString("main", "Hotkey", "");
            settings.LocalCopy = ini.readInteger("main", "LocalCopy", 1) != 0;
        } catch (...) {
            // An unreadable settings file leaves the settings empty; the refresh then says where
            // it looked for the menu.
        }
        return settings;
    }
    seams.message(std::string("Файл настроек: "_cp) + path + std::string(" не найден ! попытаемся создать "_cp));
    try {
        seams.files.replaceFile(path, NewSettingsText(folder));
    } catch (...) {
        seams.requestEnd();
        return settings;
    }
    seams.message(std::string("Файл настроек: "_cp) + path + std::string(" создан "_cp));
    settings.MenuPath = folder;
    settings.MenuFileName = std::string(seams.defaultMenuFileName);
    return settings;
}

} // namespace kv
