/*
 * Gathers what is wrong with the raw text of a menu file as a list of findings. The encoding check
 * runs on the bytes as they came, since decoding would hide what it looks for; the later checks
 * share one image of the decoded text. Each check only appends, so the order of the calls is the
 * order of the findings. The helpers below settle which sections are items and how many the menu
 * has, so that the checks agree on both.
 */
#include "menu_check.h"

#include "cp1251.h"
#include "integer_text.h"
#include "menu_keys.h"
#include "text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

namespace kv {

Findings CheckMenuText(std::string_view bytes, const EnvLookup& environment) {
    using namespace menu_check;
    Findings findings;
    CheckEncoding(bytes, findings);
    const IniImage ini(DecodeFileText(std::string(bytes)).text);
    CheckGlobal(ini, findings);
    CheckNumbering(ini, findings);
    CheckItemKeys(ini, environment, findings);
    CheckConditions(ini, findings);
    return findings;
}

namespace menu_check {
namespace {

// "Count" where the reader takes it as it stands: a number, zero or more.
std::optional<std::int32_t> ReadableCount(const IniImage& ini) {
    const IniSection* global = ini.section(menu_keys::kGlobal);
    const auto count = global ? global->find(menu_keys::kCount) : std::nullopt;
    const auto number = count ? ParseInteger(*count) : std::nullopt;
    if (!number || *number < 0)
        return std::nullopt;
    return number;
}

} // namespace

long long ItemSectionNumber(std::string_view name) {
    constexpr std::size_t kMostDigits = 10; // of a positive 32-bit count
    // "0" passes but "07" does not, so each number has exactly one spelling.
    if (name.empty() || name.size() > kMostDigits || (name[0] == '0' && name.size() > 1))
        return -1;
    // Ten digits reach 9999999999, beyond 32 bits, hence the wider type.
    long long number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::int32_t ItemCount(const IniImage& ini) {
    if (const auto count = ReadableCount(ini))
        return *count;
    // The set counts a repeated section once: [0], [1], [1] and [5] give 3, which leaves [5]
    // beyond the count.
    std::set<long long> numbers;
    for (std::size_t i = 0; i < ini.sectionCount(); ++i)
        if (const long long number = ItemSectionNumber(ini.sectionAt(i).name()); number >= 0)
            numbers.insert(number);
    return static_cast<std::int32_t>(std::min<std::size_t>(numbers.size(), INT32_MAX));
}

std::string Quoted(std::string_view text) {
    return std::string("«"_cp) + std::string(text) + std::string("»"_cp);
}

Finding Warn(std::string_view section, std::string_view key, std::string text) {
    return {Severity::Warning, std::string(section), std::string(key), std::move(text)};
}

Finding Fail(std::string_view section, std::string_view key, std::string text) {
    return {Severity::Error, std::string(section), std::string(key), std::move(text)};
}

} // namespace menu_check
} // namespace kv
