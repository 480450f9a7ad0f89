#include "settings.h"

#include "cp1251.h"
#include "ini_image.h"
#include "integer_text.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace kv {
namespace {

// The value that a key of section "main" gives, with where it came from; a flag that is no
// number is on, as a missing one is.
template <typename Value> void ReadKey(const IniImage& ini, std::string_view key, Value& value, SettingSource& from) {
    const IniSection* main = ini.section("main");
    const std::optional<std::string_view> found = main ? main->find(key) : std::nullopt;
    if (!found)
        return;
    if constexpr (std::is_same_v<Value, bool>)
        value = ParseInteger(*found).value_or(1) != 0;
    else
        value = std::string(*found);
    from = SettingSource::File;
}

// The computer's value, else the user's; one of the wrong type counts as none.
template <typename Value>
void ApplyPolicy(const PolicyLookup& policies, const PolicyName& policy, Value& value, SettingSource& from) {
    if (!policies)
        return;
    for (const auto& [scope, source] : {std::pair{PolicyScope::Machine, SettingSource::MachinePolicy},
                                        std::pair{PolicyScope::User, SettingSource::UserPolicy}}) {
        const std::optional<PolicyValue> found = policies(scope, policy.name);
        if (!found)
            continue;
        if constexpr (std::is_same_v<Value, bool>) {
            if (const auto* number = std::get_if<std::uint32_t>(&*found)) {
                value = *number != 0;
                from = source;
                return;
            }
        } else if (const auto* text = std::get_if<std::string>(&*found)) {
            value = *text;
            from = source;
            return;
        }
    }
}

// The settings that a policy may set, each from its key in `ini` (none: no file was read), then
// from the policy that bears the key's name.
void ReadPolicySettings(const IniImage* ini, const PolicyLookup& policies, Settings& settings) {
    const auto read = [&](const PolicyName& policy, auto& value, SettingSource& from) {
        if (ini)
            ReadKey(*ini, policy.name, value, from);
        ApplyPolicy(policies, policy, value, from);
    };
    read(kMenuPathPolicy, settings.MenuPath, settings.MenuPathFrom);
    read(kHotkeyPolicy, settings.Hotkey, settings.HotkeyFrom);
    read(kLocalCopyPolicy, settings.LocalCopy, settings.LocalCopyFrom);
}

} // namespace

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('\\');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string NewSettingsText(std::string_view menuPath) {
    IniImage ini;
    ini.writeString("main", kMenuPathPolicy.name, menuPath);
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
        std::optional<IniImage> ini;
        try {
            ini.emplace(seams.files.readFile(path));
            settings.MenuPath = folder;
            settings.MenuFileName = ini->readString("main", "MenuFileName", seams.defaultMenuFileName);
        } catch (...) {
            // An unreadable settings file leaves the settings empty; the refresh then says where
            // it looked for the menu.
        }
        ReadPolicySettings(ini ? &*ini : nullptr, seams.policies, settings);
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
    settings.MenuPathFrom = SettingSource::File;
    settings.MenuFileName = std::string(seams.defaultMenuFileName);
    ReadPolicySettings(nullptr, seams.policies, settings);
    return settings;
}

std::array<PolicySetting, std::size(kPolicies)> PolicySettings(const Settings& settings) {
    return {{{kMenuPathPolicy.name, settings.MenuPath, settings.MenuPathFrom},
             {kHotkeyPolicy.name, settings.Hotkey, settings.HotkeyFrom},
             {kLocalCopyPolicy.name, settings.LocalCopy ? "1" : "0", settings.LocalCopyFrom}}};
}

std::string SourceText(SettingSource source) {
    switch (source) {
    case SettingSource::MachinePolicy:
        return std::string("политика компьютера"_cp);
    case SettingSource::UserPolicy:
        return std::string("политика пользователя"_cp);
    case SettingSource::File:
        return "start.ini";
    case SettingSource::Default:
        break;
    }
    return std::string("по умолчанию"_cp);
}

} // namespace kv
