#pragma once
// A headless program: its host, application and fake system services, a menu folder C:\menu
// with its icon folder, and "start.ini" beside the executable that names it.

#include "core/environment.h"
#include "core/menu_tree.h"
#include "fakes.h"
#include "recorders.h"
#include "sys/dead_server_cache.h"
#include "sys/system_services.h"
#include "tests/common/fake_identity.h"
#include "ui/application.h"
#include "ui/headless_host.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kv::test {

inline const std::string kMenuPath = "C:\\menu";
inline const std::string kMenuFile = "C:\\menu\\menu.ini";
inline const std::string kIconFolder = "C:\\menu\\ico\\";

struct Item {
    Item(std::string name_, std::string command_, int parentIndex_ = -1, std::string params_ = {},
         std::string pathCheck_ = {}, std::string condition_ = {})
        : name(std::move(name_)), command(std::move(command_)), parentIndex(parentIndex_), params(std::move(params_)),
          pathCheck(std::move(pathCheck_)), condition(std::move(condition_)) {}
    std::string name;
    std::string command;
    int parentIndex;
    std::string params;
    std::string pathCheck;
    std::string condition; // written only when there is one, as the programs write it
};

// A CP1251 literal as the string that a control holds.
inline std::string Cp(std::string_view text) {
    return std::string(text);
}

// A menu file as the configurator writes it, CR LF and all.
std::string MenuIni(const std::vector<Item>& items);

// The tree as captions in pre-order, children in brackets: "Tools[Editor],Mail".
std::string Shape(const MenuTree& tree);
MenuNode* FindNode(const MenuTree& tree, const std::string& caption);

struct ProgramRig {
    ProgramRig();

    sys::SystemServices services() { return {files, shell, icons, system, versions, registry, identity}; }
    EnvLookup lookup() const;
    void writeMenu(const std::vector<Item>& items) { disk.files[kMenuFile] = MenuIni(items); }

    ui::HeadlessHost host;
    ui::Application app{host, "kvilon"};
    MemoryFileSystem disk;
    sys::DeadServerCache files{disk};
    ScriptedShell shell;
    FakeIconSystem icons{disk};
    FakeSystemInfo system;
    FakeVersionReader versions;
    FakeRegistry registry;
    FakeIdentity identity;
    std::map<std::string, std::string> environment;
};

} // namespace kv::test
