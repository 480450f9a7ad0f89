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
    // A replacement that makes the text longer than this ends the steps.
    std::size_t longest;
    // What each round of an expansion takes besides its replacements.
    int roundCost = 0;
};

inline std::optional<std::string> PlainReplaceAll(std::string text, std::string_view oldText,
                                                  std::string_view newText, PlainBudget& budget) {
    if (oldText.empty())
        return text;
    for (std::size_t at; (at = text.find(oldText)) != std::string::npos;) {
        if (--budget.replacementsLeft < 0)
            return std::nullopt;
        text.replace(at, oldText.size(), newText);
        if (text.size() > budget.longest)
            return std::nullopt;
    }
    return text;
}

// `lookup(name)` gives the value of a variable, empty when it is not set.
template <typename Lookup>
std::optional<std::string> PlainExpansion(std::string text, const Lookup& lookup, PlainBudget& budget) {
    for (;;) {
        const std::size_t first = text.find('%');
        if (first == std::string::npos)
            return text;
        const std::size_t second = text.find('%', first + 1);
        if (second == std::string::npos)
            return text;
        const std::string name = text.substr(first + 1, second - first - 1);
        const std::string value = name.empty() ? std::string() : lookup(name);
        const std::string reference = text.substr(first, second - first + 1);
        auto replaced = PlainReplaceAll(std::move(text), reference, value, budget);
        if (!replaced || (budget.replacementsLeft -= budget.roundCost) < 0)
            return std::nullopt;
        text = std::move(*replaced);
    }
}

} // namespace kv::test
