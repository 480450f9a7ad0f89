/*
 * Reads the menu file once and gathers the findings of its text, its paths and icons, and its
 * groups in one list, in that order; when the read fails, that finding is returned alone.
 */
#include "menu_file_check.h"

#include "core/cp1251.h"
#include "core/menu_check.h"
#include "core/settings.h"
#include "core/text_encoding.h"
#include "menu_check_paths.h"

#include <exception>

namespace kv {

Findings CheckMenuFile(const std::string& path, sys::DeadServerCache& files, const EnvLookup& environment,
                       const menu_check::GroupLookup& groups) {
    using menu_check::Fail;
    using menu_check::Quoted;
    std::string bytes;
    try {
        if (!files.fileExists(path))
            return {Fail("", "", std::string("нет файла "_cp) + Quoted(path))};
        bytes = files.readFile(path);
    } catch (const std::exception& e) {
        return {Fail("", "", std::string("файл "_cp) + Quoted(path) + std::string(" не читается: "_cp) + e.what())};
    }
    // Must come before the decoding below, which moves the bytes away.
    Findings findings = CheckMenuText(bytes, environment);
    // CheckMenuPaths adds its own backslashes: "D:\m\a.ini" gives "D:\m\", then "D:\m".
    std::string folder = FolderOf(path);
    if (folder.empty())
        folder = "."; // a bare file name lies in the current folder
    else
        folder.pop_back(); // the backslash
    const IniImage ini(DecodeFileText(std::move(bytes)).text);
    CheckMenuPaths(ini, folder, files, environment, findings);
    menu_check::CheckConditionGroups(ini, groups, findings);
    return findings;
}

} // namespace kv
