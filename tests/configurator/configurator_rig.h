#pragma once
// A headless configurator over the fake services of a ProgramRig: start.ini names the menu
// folder C:\menu, whose menu.ini holds a menu with items that this computer has and items that
// it lacks.

#include "configurator/form1.h"
#include "window_rig.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::test {

// The whole menu, and what test mode leaves of it: Ghost and Chess are missing here, and the
// group Games stays although it is left empty.
inline const std::vector<Item> kMenu = {
    {"Tools", ""}, {"Editor", "C:\\Windows\\notepad.exe", 0}, {"Ghost", "C:\\Missing\\ghost.exe", 0},
    {"Games", ""}, {"Chess", "C:\\Games\\chess.exe", 3},      {"Mail", "D:\\Mail\\mail.exe", -1, "/check", "D:\\Mail"},
};
inline const std::string kWholeMenu = "Tools[Editor,Ghost],Games[Chess],Mail";
inline const std::string kPrunedMenu = "Tools[Editor],Games,Mail";

inline const std::string kExecutable = "C:\\kvilon\\kvilon_config.exe";
inline const std::string kStartIni = "[main]\r\nMenuPath=C:\\menu\r\n";

// Every button of the window, and those that test mode leaves.
inline const std::vector<std::string> kAllButtons = {
    "btnLoad",   "btnExpandAll", "btnGo",    "btnSave2", "btnSaveIco", "btnChange", "btnAdd",  "btnaddChild",
    "btnDelete", "btnSave",      "btnLoad2", "btnUp",    "btnLeft",    "btnRight",  "btnDown", "btnAbout",
};
inline const std::vector<std::string> kTestModeButtons = {"btnLoad", "btnExpandAll", "btnGo", "btnAbout"};

// A menu file of these items with these keys added to GLOBAL.
std::string MenuIniWith(const std::vector<Item>& items,
                        const std::vector<std::pair<std::string, std::string>>& globals);

struct Configurator : ProgramRig {
    // Writes the menu file, unless there is none, and start.ini, then creates the window.
    explicit Configurator(const std::optional<std::string>& menu = MenuIni(kMenu),
                          const std::string& startIni = kStartIni);

    // The save and open dialogs confirm this file from now on.
    void confirmDialogsWith(const std::string& path);
    void cancelDialogs();
    // The names of the buttons that are shown, panel by panel in the order of the keyboard.
    std::vector<std::string> shownButtons() const;
    // The item editor is answered with these texts and "Ок" from now on.
    void answerEditorWith(const TMyRun& typed);

    TForm1 form;
};

} // namespace kv::test
