// The numbering of the item sections: which of them the reader takes, and where each item lands.

#include "cp1251.h"
#include "integer_text.h"
#include "menu_check.h"
#include "menu_keys.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kv::menu_check {
namespace {

std::string Range(long long first, long long last) {
    return first == last ? std::to_string(first) : std::to_string(first) + ".." + std::to_string(last);
}

// A sign or leading zeros: a number that the reader does not look up as an item section.
bool LooksLikeANumber(std::string_view name) {
    if (!name.empty() && (name[0] == '+' || name[0] == '-'))
        name.remove_prefix(1);
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return folded;
}

// The item sections, each number once and in increasing order; duplicates and misnumbered
// sections are reported on the way.
std::vector<long long> ItemSections(const IniImage& ini, Findings& out) {
    std::map<std::string, int> occurrences;
    std::vector<long long> numbers;
    for (std::size_t i = 0; i < ini.sectionCount(); ++i) {
        const std::string_view name = ini.sectionAt(i).name();
        const bool first = ++occurrences[Folded(name)] == 1;
        if (!first && occurrences[Folded(name)] == 2)
            out.push_back(Warn(name, "", std::string("секция повторяется: меню читает только последнюю"_cp)));
        const long long number = ItemSectionNumber(name);
        if (number >= 0 && first)
            numbers.push_back(number);
        else if (number < 0 && first && LooksLikeANumber(name))
            out.push_back(
                Warn(name, "", std::string("меню ищет номер без знака и нулей впереди: секция не читается"_cp)));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Runs of consecutive numbers, each reported once.
template <typename Report> void ForEachRun(const std::vector<long long>& numbers, Report report) {
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        report(numbers[i], numbers[j]);
        i = j + 1;
    }
}

// Follows the reader's "parentIndex": the number it remembers, and the path from the last root
// to the last item, along which the items land at the end of the pre-order so that each keeps
// the number of its section.
class ParentWalk {
public:
    ParentWalk(const IniImage& ini, std::int32_t count, Findings& out) : ini_(ini), count_(count), out_(out) {}

    // Sections first..last are missing: each item is empty, under the remembered parent.
    void missing(long long first, long long last) {
        if (first == 0) {
            out_.push_back(Fail("0", menu_keys::kParentIndex,
                                std::string("нет секции [0]: чтение меню остановится на первом пункте"_cp)));
            pathLost_ = true;
            return;
        }
        out_.push_back(Warn(
            Range(first, last), "",
            std::string(first == last ? "нет секции: пункт будет пустым"_cp : "нет секций: пункты будут пустыми"_cp)));
        land(last, remembered_);
    }

    void section(long long number) {
        const std::string name = std::to_string(number);
        std::string how; // how the reader came by a number the section does not give
        const auto value = ini_.section(name)->find(menu_keys::kParentIndex);
        const auto parsed = value ? ParseInteger(*value) : std::nullopt;
        if (parsed)
            remembered_ = *parsed;
        else
            how = (value ? Quoted(*value) + std::string(" — не число"_cp) : std::string("нет ключа"_cp)) +
                  std::string(", берётся "_cp) + std::to_string(remembered_) + std::string(" от предыдущего пункта"_cp);
        const long long parent = remembered_;
        if (const std::string problem = problemOf(number, parent); !problem.empty()) {
            out_.push_back(Fail(name, menu_keys::kParentIndex, how.empty() ? problem : how + "; " + problem));
            pathLost_ = true;
            return;
        }
        if (!how.empty())
            out_.push_back(
                Warn(name, menu_keys::kParentIndex,
                     how + (parent == -1 ? std::string(": пункт станет корнем"_cp)
                                         : std::string(": пункт войдёт в ["_cp) + std::to_string(parent) + "]")));
        if (parent >= 0 && !pathLost_ && !std::binary_search(path_.begin(), path_.end(), parent)) {
            pathLost_ = true;
            out_.push_back(Warn(name, menu_keys::kParentIndex,
                                std::string("[") + std::to_string(parent) +
                                    std::string("] — не предок предыдущего пункта: пункт встанет внутрь дерева,"
                                                " и номера следующих пунктов сдвинутся"_cp)));
        }
        land(number, parent);
    }

private:
    std::string problemOf(long long number, long long parent) const {
        constexpr std::string_view stops = ": чтение меню остановится здесь"_cp;
        if (parent < -1 || parent >= count_)
            return std::string("вне меню (от -1 до "_cp) + std::to_string(count_ - 1) + ")" + std::string(stops);
        if (parent == number)
            return std::string("указывает на сам пункт"_cp) + std::string(stops);
        if (parent > number)
            return std::string("указывает вперёд, на пункт, которого ещё нет"_cp) + std::string(stops);
        return {};
    }

    void land(long long number, long long parent) {
        if (parent == -1)
            path_.clear();
        else
            path_.erase(std::upper_bound(path_.begin(), path_.end(), parent), path_.end());
        path_.push_back(number);
    }

    const IniImage& ini_;
    const std::int32_t count_;
    Findings& out_;
    std::int32_t remembered_ = 0;
    std::vector<long long> path_; // increasing: ancestors come first in the pre-order
    // After a shift, or where the reading stops, the path no longer tells where items land.
    bool pathLost_ = false;
};

} // namespace

void CheckNumbering(const IniImage& ini, Findings& out) {
    const std::int32_t count = ItemCount(ini);
    const std::vector<long long> numbers = ItemSections(ini, out);
    const auto firstBeyond = std::lower_bound(numbers.begin(), numbers.end(), count);

    ParentWalk walk(ini, count, out);
    long long next = 0;
    for (auto it = numbers.begin(); it != firstBeyond; ++it) {
        if (*it > next)
            walk.missing(next, *it - 1);
        walk.section(*it);
        next = *it + 1;
    }
    if (next < count)
        walk.missing(next, count - 1);

    ForEachRun({firstBeyond, numbers.end()}, [&](long long first, long long last) {
        out.push_back(
            Warn(Range(first, last), "",
                 std::string("за пределами Count ("_cp) + std::to_string(count) + std::string("): меню не читает"_cp)));
    });
}

} // namespace kv::menu_check
