// The keys of the sections that the menu reads: those that no reader knows, and the %NAME%
// references that this computer cannot resolve.

#include "cp1251.h"
#include "menu_check.h"
#include "menu_keys.h"

#include <algorithm>
#include <span>
#include <vector>

namespace kv::menu_check {
namespace {

constexpr std::string_view kItemKeys[] = {menu_keys::kName,      menu_keys::kCommand,   menu_keys::kParams,
                                          menu_keys::kPathCheck, menu_keys::kCondition, menu_keys::kParentIndex};
constexpr std::string_view kGlobalKeys[] = {menu_keys::kCount, menu_keys::kUpdateInterval, menu_keys::kIco};
// The keys whose references the launch and the availability test expand.
constexpr std::string_view kExpandedKeys[] = {menu_keys::kCommand, menu_keys::kParams, menu_keys::kPathCheck};
// A key this close to a known one is taken for a typo of it.
constexpr std::size_t kTypoDistance = 2;

bool IsOneOf(std::string_view key, std::span<const std::string_view> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](std::string_view known) { return EqualsIgnoreCase(key, known); });
}

// Edits (insertions, deletions, changes of a letter, case ignored) between two short names.
std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same =
                FoldCase(static_cast<unsigned char>(a[i - 1])) == FoldCase(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

Finding UnknownKey(std::string_view section, std::string_view key, std::span<const std::string_view> known) {
    const auto closest = std::min_element(known.begin(), known.end(), [&](std::string_view x, std::string_view y) {
        return Distance(key, x) < Distance(key, y);
    });
    if (Distance(key, *closest) <= kTypoDistance)
        return Warn(section, key,
                    std::string("ключ не из файла меню, меню его не читает: может быть, "_cp) + Quoted(*closest) + "?");
    return Warn(section, key, std::string("ключ не из файла меню, меню его не читает"_cp));
}

// Every %NAME% of the value, paired from the left as the expansion pairs them, whose variable
// this computer does not define.
void CheckReferences(std::string_view section, std::string_view key, std::string_view value,
                     const EnvLookup& environment, Findings& out) {
    std::vector<std::string_view> reported;
    for (std::size_t open = value.find('%'); open != std::string_view::npos;) {
        const std::size_t close = value.find('%', open + 1);
        if (close == std::string_view::npos)
            return;
        const std::string_view name = value.substr(open + 1, close - open - 1);
        if (!name.empty() && std::find(reported.begin(), reported.end(), name) == reported.end() &&
            environment(std::string(name)).empty()) {
            reported.push_back(name);
            out.push_back(Warn(section, key,
                               std::string("переменная %"_cp) + std::string(name) +
                                   std::string("% не задана на этом компьютере"_cp)));
        }
        open = value.find('%', close + 1);
    }
}

} // namespace

void CheckItemKeys(const IniImage& ini, const EnvLookup& environment, Findings& out) {
    const std::int32_t count = ItemCount(ini);
    for (std::size_t i = 0; i < ini.sectionCount(); ++i) {
        const IniSection& section = ini.sectionAt(i);
        const bool global = EqualsIgnoreCase(section.name(), menu_keys::kGlobal);
        const long long number = ItemSectionNumber(section.name());
        if (!global && (number < 0 || number >= count))
            continue;
        const std::span<const std::string_view> known =
            global ? std::span<const std::string_view>(kGlobalKeys) : std::span<const std::string_view>(kItemKeys);
        for (const IniEntry& entry : section.entries()) {
            const std::string_view key = entry.key;
            if (!IsOneOf(key, known))
                out.push_back(UnknownKey(section.name(), key, known));
            else if (!global && IsOneOf(key, kExpandedKeys))
                CheckReferences(section.name(), key, entry.value, environment, out);
        }
    }
}

} // namespace kv::menu_check
