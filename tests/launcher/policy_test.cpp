// The launcher under the administrator's policies: the menu folder, the last good copy and the
// About box's line of sources come from the registry where a policy is set.

#include "core/cp1251.h"
#include "launcher_rig.h"
#include "window/about_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

// Checks which source wins when a registry policy and start.ini both give a setting, and how the
// About box reports it. Each test fills the fake disk and registry before start(), because the
// creation handler already loads the menu. As start() also empties the record of disk calls, read
// counts cover only what follows it.
const std::string kPolicyMenuPath = "\\\\srv\\menu";
const std::string kPolicyMenuFile = kPolicyMenuPath + "\\menu.ini";

TEST(LauncherPolicies, TheComputersMenuFolderIsReadInsteadOfTheFilesOne) {
    Launcher l(std::vector<Item>{{"FromFile", ""}});
    l.disk.folders.insert(kPolicyMenuPath);
    l.disk.files[kPolicyMenuFile] = MenuIni({{"FromPolicy", ""}});
    l.registry.setPolicy(sys::RegistryRoot::LocalMachine, "MenuPath", kPolicyMenuPath);
    // This folder's menu holds FromFile, so seeing FromPolicy shows that the computer's value
    // beats the user's as well as the file's.
    l.registry.setPolicy(sys::RegistryRoot::CurrentUser, "MenuPath", kMenuPath);
    l.start();
    EXPECT_EQ(Shape(l.form.tv1.tree()), "FromPolicy");
    EXPECT_EQ(l.form.MenuPath(), kPolicyMenuPath);
    l.form.btnLoad.click();
    EXPECT_EQ(l.menuReads(), 0);
    EXPECT_EQ(l.disk.callsOn("read", kPolicyMenuFile), 1);
    // The policy is not written back: start.ini keeps its own MenuPath.
    EXPECT_EQ(l.disk.files["C:\\kvilon\\start.ini"], "[main]\r\nMenuPath=C:\\menu\r\n");
}

TEST(LauncherPolicies, TheLastGoodCopyIsTurnedOffByTheUsersPolicy) {
    Launcher l(std::vector<Item>{{"Tools", ""}});
    l.disk.files["C:\\kvilon\\start.ini"] += "LocalCopy=1\r\n";
    // Zero here wins over the LocalCopy=1 just added to start.ini.
    l.registry.setPolicy(sys::RegistryRoot::CurrentUser, "LocalCopy", std::uint32_t{0});
    l.start();
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Tools");
    EXPECT_FALSE(l.form.LocalCopy());
    EXPECT_EQ(l.disk.callsOn("write", MemoryLocalFolder::kRoot), 0);
}

TEST(LauncherPolicies, TheAboutBoxNamesTheSettingsThatAPolicySets) {
    const struct {
        const char* name;
        std::vector<std::pair<sys::RegistryRoot, std::string>> policies;
        std::string line; // UTF-8
    } cases[] = {
        {"none", {}, "Настройки: start.ini"},
        {"the user's key",
         {{sys::RegistryRoot::CurrentUser, "Hotkey"}},
         "Политика: Hotkey; start.ini: MenuPath, LocalCopy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launcher l;
        for (const auto& [root, name] : c.policies)
            l.registry.setPolicy(root, name, std::string("Ctrl+M"));
        l.start();
        std::string line;
        // Set before the click because it runs while the box is open: it copies the caption out,
        // then presses OK to end the box.
        l.host.insideModal = [&](ui::Form& modal) {
            auto& box = dynamic_cast<TAboutBox&>(modal);
            line = box.SourcesLine.caption();
            box.OKButton.click();
        };
        l.form.btnAbout.click();
        EXPECT_EQ(Cp1251ToUtf8(line), c.line);
    }
}

} // namespace
} // namespace kv::test
