#include "check_command.h"

#include "core/cp1251.h"
#include "core/menu_check.h"
#include "core/settings.h"
#include "menu_file_check.h"

#include <exception>
#include <optional>

namespace kv {
namespace {

// The menu file of the settings beside the executable, after the lines that say where its folder
// and the launcher's settings come from; or the finding that says why there is none.
std::optional<std::string> SettingsMenuFile(const CheckCommandSeams& seams, Findings& findings) {
    const std::string startIni = FolderOf(seams.executablePath) + "start.ini";
    if (!seams.files.fileExists(startIni)) {
        findings.push_back(
            menu_check::Fail("", "", std::string("нет файла настроек "_cp) + menu_check::Quoted(startIni)));
        return std::nullopt;
    }
    const Settings settings = LoadSettings({seams.files, seams.executablePath, kConfiguratorMenuFileName,
                                            [](const std::string&) {}, [] {}, seams.policies});
    // "MenuPath=\\server\menu (политика компьютера)": a line as "start.ini" would hold it, and its
    // source.
    for (const PolicySetting& setting : PolicySettings(settings))
        seams.print(std::string(setting.name) + "=" + setting.value + " (" + SourceText(setting.from) + ")");
    return settings.MenuPath + "\\" + settings.MenuFileName;
}

} // namespace

bool IsCheckCommand(const std::vector<std::string>& arguments) {
    return !arguments.empty() && EqualsIgnoreCase(arguments[0], "/check");
}

int RunCheckCommand(const std::vector<std::string>& arguments, const CheckCommandSeams& seams) {
    Findings findings;
    try {
        if (arguments.size() > 2)
            findings.push_back(menu_check::Fail("", "", std::string("после /check — не больше одного файла"_cp)));
        else if (const auto file = arguments.size() == 2 ? arguments[1] : SettingsMenuFile(seams, findings))
            findings = CheckMenuFile(*file, seams.files, seams.environment, seams.groups);
    } catch (const std::exception& e) {
        // A test of a path that fails in a way of its own: the check cannot go on.
        findings.push_back(menu_check::Fail("", "", std::string("проверка прервана: "_cp) + e.what()));
    }
    for (const std::string& line : ReportLines(findings))
        seams.print(line);
    return ExitCodeOf(findings);
}

} // namespace kv
