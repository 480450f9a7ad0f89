/*
 * Makes menus of a given size in memory and turns them into the text of "menu.ini". BuildMenu
 * fills a MenuTree from a fixed table of six programs, MenuText saves such a tree through an
 * IniImage, and HandEditedMenuText loads that text again and gives each item another parent.
 */
#include "generated_menu.h"

#include "core/cp1251.h"
#include "core/ini_image.h"
#include "core/menu_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace kv::bench {
namespace {

constexpr std::size_t kGroupsPerDepartment = 8;
constexpr std::size_t kProgramsPerGroup = 12;
constexpr std::size_t kChainDepth = 500;

struct Program {
    std::string_view name;
    std::string_view command;
    std::string_view params;
    std::string_view pathCheck;
};

const std::array<Program, 6>& Programs() {
    static const std::array<Program, 6> programs = {{
        {"Документ Word"_cp, R"(%ProgramFiles%\Microsoft Office\root\Office16\WINWORD.EXE)", "/n", ""},
        {"Таблицы Excel"_cp, R"(%ProgramFiles%\Microsoft Office\root\Office16\EXCEL.EXE)", "", ""},
        {"1С:Предприятие"_cp, R"(\\srv-app\1cv8\bin\1cv8.exe)", "ENTERPRISE", R"(\\srv-app\1cv8)"},
        {"Блокнот"_cp, R"(%SystemRoot%\notepad.exe)", "", ""},
        {"Консультант"_cp, R"(\\srv-files\cons\cons.exe)", "/linkbase", R"(\\srv-files\cons)"},
        {"Почта"_cp, R"(%ProgramFiles%\Mozilla Thunderbird\thunderbird.exe)", "", ""},
    }};
    return programs;
}

std::string Numbered(std::string_view name, std::size_t number) {
    std::string text(name);
    text += ' ';
    text += std::to_string(number);
    return text;
}

// A group is an item without a command.
MenuNode& AddItem(MenuTree& tree, MenuNode* parent, std::string name, const Program* program = nullptr) {
    TMyRun run;
    // This copy has to come before the return statement, which moves the text out of `name`.
    run.Name = name;
    if (program) {
        run.Command = program->command;
        run.Params = program->params;
        run.PathCheck = program->pathCheck;
    }
    return tree.addChild(parent, std::move(name), std::move(run));
}

} // namespace

// A full department is 105 nodes: its root, 8 groups and 8 * 12 programs. Each loop tests the
// count before it adds a node, so the menu stops at exactly `items`, even inside a group: 1,000
// items are nine full departments (945 nodes) and 55 nodes of a tenth.
void BuildMenu(MenuTree& tree, std::size_t items, ItemNames names) {
    for (std::size_t department = 1; tree.count() < items; ++department) {
        MenuNode& root = AddItem(tree, nullptr, Numbered("Отдел"_cp, department));
        for (std::size_t g = 1; g <= kGroupsPerDepartment && tree.count() < items; ++g) {
            MenuNode& group = AddItem(tree, &root, Numbered("Программы"_cp, g));
            for (std::size_t p = 0; p < kProgramsPerGroup && tree.count() < items; ++p) {
                // The sum shifts the first program from group to group, and a full group of 12
                // takes each of the six twice. The first group of department 1 starts at (1 + 1 +
                // 0) % 6 = 2.
                const Program& program = Programs()[(department + g + p) % Programs().size()];
                // The count is taken before the item is added: the very first program follows a
                // root and a group, so with PerMenu it gets the number 3.
                const std::size_t number = names == ItemNames::PerGroup ? p + 1 : tree.count() + 1;
                AddItem(tree, &group, Numbered(program.name, number), &program);
            }
        }
    }
}

std::string MenuText(std::size_t items) {
    MenuTree tree;
    BuildMenu(tree, items);
    return MenuText(tree);
}

std::string MenuText(const MenuTree& tree) {
    IniImage ini;
    SaveNodesToIni(ini, tree, tree.firstNode());
    ini.writeInteger("GLOBAL", "Count", static_cast<std::int32_t>(tree.count()));
    return ini.text();
}

std::string HandEditedMenuText(std::size_t items, HandEditedOrder order) {
    // The first items are the two roots, or the chain, each item the child of the one before.
    const bool chain = order == HandEditedOrder::AlternatingDepths;
    // The minimum keeps the chain inside a small menu. With 1,000 items, items 0 to 499 form the
    // chain and `bottom` is 499; then item 500 hangs under item 0, item 501 under item 499, and so
    // on by even and odd index.
    const std::size_t first = chain ? std::min(kChainDepth, items) : 2;
    const auto bottom = static_cast<long long>(first) - 1;
    IniImage ini(MenuText(items));
    for (std::size_t i = 0; i < items; ++i) {
        long long parent = 0;
        if (i < first)
            parent = chain ? static_cast<long long>(i) - 1 : -1;
        else if (chain && i % 2 == 1)
            parent = bottom;
        // The parent is -1 for a root and otherwise an index below the item's own, so a parent
        // comes before its children.
        ini.writeString(std::to_string(i), "parentIndex", std::to_string(parent));
    }
    return ini.text();
}

} // namespace kv::bench
