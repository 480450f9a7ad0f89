// The conditions of the items: those that cannot be read, the legacy list that cannot hold them,
// and the groups they name that the system does not know.

#include "condition.h"
#include "condition_parser.h"
#include "cp1251.h"
#include "menu_check.h"
#include "menu_keys.h"

#include <set>
#include <string>

namespace kv::menu_check {
namespace {

// Calls `visit(section, text)` for every item the menu reads that has a condition.
template <class Visit> void EachCondition(const IniImage& ini, Visit visit) {
    const std::int32_t count = ItemCount(ini);
    for (std::size_t i = 0; i < ini.sectionCount(); ++i) {
        const IniSection& section = ini.sectionAt(i);
        const long long number = ItemSectionNumber(section.name());
        if (number < 0 || number >= count)
            continue;
        if (const auto text = section.find(menu_keys::kCondition); text && !IsNoCondition(*text))
            visit(section.name(), *text);
    }
}

// The group names of the expression, user's and computer's alike, in the order written.
void GroupsOf(const ConditionNode& node, std::vector<std::string>& out) {
    if (node.op == ConditionNode::Op::Term) {
        if (node.term.kind == ConditionTerm::Kind::UserGroup || node.term.kind == ConditionTerm::Kind::ComputerGroup)
            out.push_back(node.term.value);
        return;
    }
    for (const ConditionNode& operand : node.operands)
        GroupsOf(operand, out);
}

} // namespace

void CheckConditions(const IniImage& ini, Findings& out) {
    bool any = false;
    EachCondition(ini, [&](std::string_view section, std::string_view text) {
        any = true;
        if (const ParsedCondition parsed = ParseCondition(text); parsed.error)
            out.push_back(Fail(section, menu_keys::kCondition,
                               std::string("условие не читается ("_cp) + DescribeConditionError(*parsed.error) +
                                   std::string("): пункт не увидит никто"_cp)));
    });
    if (any)
        out.push_back(
            Warn("", "", std::string("«Сохр. (стар)» запишет пункты без условий: старый список их не хранит"_cp)));
}

void CheckConditionGroups(const IniImage& ini, const GroupLookup& known, Findings& out) {
    std::set<std::string> asked; // by the folded name
    EachCondition(ini, [&](std::string_view section, std::string_view text) {
        const ParsedCondition parsed = ParseCondition(text);
        if (parsed.error)
            return;
        std::vector<std::string> groups;
        GroupsOf(parsed.root, groups);
        for (const std::string& group : groups)
            if (asked.insert(FoldedText(group)).second && known(group) == Membership::No)
                out.push_back(Warn(section, menu_keys::kCondition,
                                   std::string("системе не известна группа "_cp) + Quoted(group) +
                                       std::string(": её часть условия не выполнится"_cp)));
    });
}

} // namespace kv::menu_check
