#include "menu_check_paths.h"

#include "core/cp1251.h"
#include "core/expand.h"
#include "core/menu_check.h"
#include "core/menu_keys.h"
#include "sys/ico_format.h"
#include "sys/icons.h"
#include "window/icon_file_name.h"

#include <map>
#include <set>

namespace kv {
namespace {

using menu_check::Quoted;
using menu_check::Warn;

constexpr std::string_view kForbiddenInFileNames = "<>\"|?*";

// Whether a caption can name an icon file in the icon folder: the folder's own rule, and no
// character that Windows refuses in a file name.
bool NamesAnIconFile(std::string_view caption) {
    for (const char c : caption)
        if (static_cast<unsigned char>(c) < 0x20 || kForbiddenInFileNames.find(c) != std::string_view::npos)
            return false;
    return StaysInIconFolder(caption);
}

class PathCheck {
public:
    PathCheck(sys::DeadServerCache& files, const EnvLookup& environment, Findings& out)
        : files_(files), environment_(environment), out_(out) {}

    // An icon file that is there must be one the icon set can load; a missing one is reported
    // only where the menu counts on it.
    void iconFile(const std::string& path, std::string_view section, std::string_view key, bool required) {
        try {
            if (!files_.fileExists(path)) {
                if (required)
                    out_.push_back(Warn(section, key, std::string("нет файла иконки "_cp) + Quoted(path)));
                return;
            }
            sys::ChooseIcoImage(files_.readFile(path), sys::kSmallIconPixels, path);
        } catch (const sys::IconError&) {
            out_.push_back(Warn(section, key, std::string("файл "_cp) + Quoted(path) + std::string(" — не иконка"_cp)));
        } catch (const std::exception& e) {
            out_.push_back(
                Warn(section, key,
                     std::string("файл иконки "_cp) + Quoted(path) + std::string(" не читается: "_cp) + e.what()));
        }
    }

    void itemIcon(const IniSection& section, const std::string& iconFolder) {
        const auto caption = section.find(menu_keys::kName);
        if (!caption || caption->empty())
            return;
        if (!NamesAnIconFile(*caption)) {
            out_.push_back(Warn(section.name(), menu_keys::kName,
                                std::string("имя не годится для файла иконки: своей иконки не будет"_cp)));
            return;
        }
        // Items of the same caption share one file.
        const std::string path = iconFolder + std::string(*caption) + ".ico";
        if (iconsSeen_.insert(path).second)
            iconFile(path, section.name(), menu_keys::kName, false);
    }

    void server(const IniSection& section, std::string_view key) {
        const auto value = section.find(key);
        if (!value || value->empty())
            return;
        const std::string expanded = ExpandEnvVars(*value, environment_);
        const std::string place = sys::NetworkPlaceOf(expanded);
        if (place.empty())
            return;
        auto [known, first] = answered_.try_emplace(place, true);
        if (first) {
            try {
                if (!files_.fileExists(expanded))
                    files_.folderExists(expanded);
            } catch (...) {
                // An error other than silence is no finding of this check.
            }
            known->second = files_.answered(expanded);
        }
        if (!known->second)
            out_.push_back(Warn(section.name(), key, std::string("сервер не ответил: "_cp) + Quoted(expanded)));
    }

private:
    sys::DeadServerCache& files_;
    const EnvLookup& environment_;
    Findings& out_;
    std::set<std::string> iconsSeen_;
    std::map<std::string, bool> answered_; // by network place
};

} // namespace

void CheckMenuPaths(const IniImage& menu, std::string_view menuFolder, sys::DeadServerCache& files,
                    const EnvLookup& environment, Findings& out) {
    files.reset();
    PathCheck check(files, environment, out);
    const std::string iconFolder = IconFolderOf(menuFolder);
    check.iconFile(iconFolder + std::string("стандарт.ico"_cp), "", "", true);
    check.iconFile(std::string(menuFolder) + "\\" + menu.readString(menu_keys::kGlobal, menu_keys::kIco, "kvilon.ico"),
                   menu_keys::kGlobal, menu_keys::kIco, true);
    const std::int32_t count = menu_check::ItemCount(menu);
    for (std::size_t i = 0; i < menu.sectionCount(); ++i) {
        const IniSection& section = menu.sectionAt(i);
        const long long number = menu_check::ItemSectionNumber(section.name());
        // The reader takes the last of repeated sections; the others are reported already.
        if (number < 0 || number >= count || menu.section(section.name()) != &section)
            continue;
        check.itemIcon(section, iconFolder);
        check.server(section, menu_keys::kCommand);
        check.server(section, menu_keys::kPathCheck);
    }
}

} // namespace kv
