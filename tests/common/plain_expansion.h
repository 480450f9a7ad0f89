#pragma once
// The steps of ReplaceAll and of %NAME% expansion exactly as core/expand.h describes them,
// searching the whole text again after every replacement: quadratic, so followed only within a
// budget of the caller's choosing, and nothing once that runs out. The tests and the fuzz target
// of the expansion compare it with this.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kv::test {

struct PlainBudget {
    // Each replacement takes one.
    int replacementsLeft;
    // A replacement that would make the text longer than this is not made: the steps stop there.
    std::size_t longest;
    // What each round of an expansion takes besides its replacements.
    int roundCost = 0;
    // Where set, each round takes one more for every this many characters of its name and value,
    // before its replacements, as ExpansionBound::kMaxWork counts them.
    std::size_t charactersPerUnit = 0;
    // Where the budget runs out: nothing, or where this is set, the text as the steps left it.
    bool textWhenSpent = false;
};

// Where the steps stopped, unless the budget ran out first.
struct PlainSteps {
    std::string text;
    // Before a replacement that would have made the text longer than the budget's `longest`.
    bool tooLong = false;
    // Before the replacement or the round that the budget had nothing left for.
    bool spent = false;
};

inline std::optional<PlainSteps> Spent(std::string text, const PlainBudget& budget) {
    if (!budget.textWhenSpent)
        return std::nullopt;
    return PlainSteps{std::move(text), false, true};
}

inline std::optional<PlainSteps> PlainReplaceAll(std::string text, std::string_view oldText, std::string_view newText,
                                                 PlainBudget& budget) {
    if (oldText.empty())
        return PlainSteps{std::move(text)};
    for (std::size_t at; (at = text.find(oldText)) != std::string::npos;) {
        if (text.size() - oldText.size() + newText.size() > budget.longest)
            return PlainSteps{std::move(text), true};
        if (--budget.replacementsLeft < 0)
            return Spent(std::move(text), budget);
        text.replace(at, oldText.size(), newText);
    }
    return PlainSteps{std::move(text)};
}

// `lookup(name)` gives the value of a variable, empty when it is not set.
template <typename Lookup>
std::optional<PlainSteps> PlainExpansion(std::string text, const Lookup& lookup, PlainBudget& budget) {
    for (;;) {
        const std::size_t first = text.find('%');
        if (first == std::string::npos)
            return PlainSteps{std::move(text)};
        const std::size_t second = text.find('%', first + 1);
        if (second == std::string::npos)
            return PlainSteps{std::move(text)};
        const std::string name = text.substr(first + 1, second - first - 1);
        const std::string value = name.empty() ? std::string() : lookup(name);
        const std::string reference = text.substr(first, second - first + 1);
        if (budget.charactersPerUnit > 0 &&
            (budget.replacementsLeft -= static_cast<int>((name.size() + value.size()) / budget.charactersPerUnit)) < 0)
            return Spent(std::move(text), budget);
        auto replaced = PlainReplaceAll(std::move(text), reference, value, budget);
        if (!replaced || replaced->tooLong || replaced->spent)
            return replaced;
        if ((budget.replacementsLeft -= budget.roundCost) < 0)
            return std::nullopt;
        text = std::move(replaced->text);
    }
}

} // namespace kv::test
