#pragma once
// The About box of both programs: the program's icon, its name, a version line, the line that
// says which settings a policy sets, and the product's contact lines in a framed panel, and OK.

#include "core/settings.h"
#include "sys/version_info.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <string>

namespace kv {

class TAboutBox : public ui::Form {
public:
    // The launcher's box is 298 by 213 pixels inside, the configurator's 296 by 210. The icon
    // is the application's as it is now.
    TAboutBox(ui::Application& application, int clientWidth, int clientHeight);

    // The configurator shows the file version of its own executable instead of the fixed line,
    // when the executable carries one; otherwise, and on any error, the line stays as it was.
    void ShowFileVersion(sys::VersionInfoReader& reader, const std::string& executablePath);
    // "Политика: MenuPath; start.ini: Hotkey, LocalCopy": which of the three settings that a policy
    // may set came from one, computer's or user's, and which from "start.ini" or its defaults.
    void ShowSettingSources(const Settings& settings);

    ui::Panel Panel1;
    ui::Image ProgramIcon;
    ui::Label ProductName;
    ui::Label Version;
    ui::Label SourcesLine;
    ui::Label SupportLine;
    ui::Label SiteLine;
    ui::Label AuthorLine;
    ui::Button OKButton;
};

} // namespace kv
