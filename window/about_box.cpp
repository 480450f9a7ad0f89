#include "about_box.h"

#include "core/cp1251.h"
#include "ui/application.h"

namespace kv {

TAboutBox::TAboutBox(ui::Application& application, int clientWidth, int clientHeight)
    : ui::Form(application, "AboutBox", "TAboutBox"), Panel1(this, "Panel1"), ProgramIcon(&Panel1, "ProgramIcon"),
      ProductName(&Panel1, "ProductName"), Version(&Panel1, "Version"), SourcesLine(&Panel1, "SourcesLine"),
      SupportLine(&Panel1, "SupportLine"), SiteLine(&Panel1, "SiteLine"), AuthorLine(&Panel1, "AuthorLine"),
      OKButton(this, "OKButton") {
    setCaption(std::string("О программе (About)"_cp));
    setBorderStyle(ui::BorderStyle::Dialog);
    setCentered(true);
    setBounds({0, 0, clientWidth, clientHeight});

    Panel1.setBounds({8, 8, 281, 161});
    Panel1.setBevels(ui::Bevel::Raised, ui::Bevel::Lowered);
    ProgramIcon.setBounds({8, 8, 33, 33});
    // The image keeps a reference of its own: the application's icon stays when the box goes.
    ProgramIcon.setIcon(application.icon());
    ProductName.setBounds({88, 16, 120, 13});
    ProductName.setCaption(std::string("Квилон"_cp));
    Version.setBounds({88, 40, 180, 13});
    Version.setCaption(std::string("Версия 1.1.8.3 от 11/09/2012"_cp));
    // In the free line between the version and the contact lines.
    SourcesLine.setBounds({8, 64, 265, 13});
    SupportLine.setBounds({8, 88, 265, 13});
    SupportLine.setCaption(std::string("Поддержка: администратор вашей сети"_cp));
    SiteLine.setBounds({8, 112, 265, 13});
    SiteLine.setCaption(std::string("Сайт: см. справку вашей организации"_cp));
    AuthorLine.setBounds({8, 136, 265, 13});
    AuthorLine.setCaption(std::string("Автор: команда разработчиков"_cp));

    OKButton.setBounds({(clientWidth - 75) / 2, 178, 75, 25});
    OKButton.setCaption("OK");
    OKButton.setDefault(true);
    OKButton.onClick = [this] { setModalResult(ui::ModalResult::Ok); };
}

void TAboutBox::ShowSettingSources(const Settings& settings) {
    std::string byPolicy;
    std::string byFile;
    for (const PolicySetting& setting : PolicySettings(settings)) {
        const bool policy = setting.from == SettingSource::MachinePolicy || setting.from == SettingSource::UserPolicy;
        std::string& list = policy ? byPolicy : byFile;
        list += (list.empty() ? "" : ", ") + std::string(setting.name);
    }
    if (byPolicy.empty())
        SourcesLine.setCaption(std::string("Настройки: start.ini"_cp));
    else
        SourcesLine.setCaption(std::string("Политика: "_cp) + byPolicy +
                               (byFile.empty() ? "" : "; start.ini: " + byFile));
}

void TAboutBox::ShowFileVersion(sys::VersionInfoReader& reader, const std::string& executablePath) {
    try {
        const sys::FileVersionInfo info = reader.read(executablePath);
        if (info.valuesFound > 0)
            Version.setCaption(std::string("Версия "_cp) + info.fileVersionText);
    } catch (...) {
        // The fixed version line is as good an answer as any for an unreadable executable.
    }
}

} // namespace kv
