/*
 * Supplies what the window tests start from and read back. Menu items become an ini text, which
 * the rig can put on its fake disk as the menu file, and a tree comes back as one line of captions
 * or is searched by caption. The constructor lays out folders and start.ini, so a window built on
 * the rig finds them.
 */
#include "window_rig.h"

#include "core/ini_image.h"

namespace kv::test {

std::string MenuIni(const std::vector<Item>& items) {
    IniImage ini;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string section = std::to_string(i);
        ini.writeString(section, "name", items[i].name);
        ini.writeString(section, "command", items[i].command);
        ini.writeString(section, "parametr", items[i].params);
        ini.writeString(section, "pathCheck", items[i].pathCheck);
        if (!items[i].condition.empty())
            ini.writeString(section, "condition", items[i].condition);
        ini.writeInteger(section, "parentIndex", items[i].parentIndex);
    }
    ini.writeInteger("GLOBAL", "Count", static_cast<std::int32_t>(items.size()));
    return ini.text();
}

namespace {

void AppendShape(std::string& out, const MenuNode* node) {
    for (; node; node = node->nextSibling()) {
        // A comma goes in only after a finished sibling: in "Tools[Editor],Mail" the text ends in
        // '[' before Editor, so none is added, and in ']' before Mail, so one is.
        if (!out.empty() && out.back() != '[')
            out += ',';
        out += node->caption();
        if (node->firstChild()) {
            out += '[';
            AppendShape(out, node->firstChild());
            out += ']';
        }
    }
}

} // namespace

std::string Shape(const MenuTree& tree) {
    std::string out;
    AppendShape(out, tree.firstNode());
    return out;
}

MenuNode* FindNode(const MenuTree& tree, const std::string& caption) {
    for (MenuNode* node = tree.firstNode(); node; node = node->next())
        if (node->caption() == caption)
            return node;
    return nullptr;
}

ProgramRig::ProgramRig() {
    // The program's icon, as the executable gives it before any window exists.
    app.setIcon(FakeIcon("kvilon"));
    disk.folders = {"C:\\kvilon", "C:", kMenuPath, "C:\\menu\\ico"};
    disk.files["C:\\kvilon\\start.ini"] = "[main]\r\nMenuPath=C:\\menu\r\n";
}

EnvLookup ProgramRig::lookup() const {
    // The lambda keeps the rig's address and searches the map at each call: variables set later
    // are seen, and the rig must outlive the lookup.
    return [this](const std::string& name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::string() : found->second;
    };
}

} // namespace kv::test
