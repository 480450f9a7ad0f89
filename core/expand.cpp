#include "expand.h"

#include <algorithm>
#include <cstring>

namespace kv {
namespace {

struct ExpansionBudget {
    std::size_t replacementsLeft = ExpansionBound::kMaxReplacements;
    std::size_t charactersLeft = ExpansionBound::kMaxCharactersRead;
};

// Replacement by streaming: characters move one by one from the unread rest onto the finished
// part; whenever the finished part ends with `oldText`, that is the leftmost occurrence of the
// whole text (the finished part never holds one), so it is cut off and `newText` is put in front
// of the rest, to be read again together with what precedes it. The result is exactly that of
// searching from the beginning after every replacement, at linear cost.
class Replacer {
public:
    Replacer(std::string_view text, std::size_t lengthLimit, ExpansionBudget& budget)
        : lengthLimit_(lengthLimit), budget_(budget) {
        restReversed_.assign(text.rbegin(), text.rend());
        done_.reserve(text.size());
    }

    // Returns false when the bound was reached; the text then stands as it was at that moment.
    bool run(std::string_view oldText, std::string_view newText) {
        const std::size_t m = oldText.size();
        while (!restReversed_.empty()) {
            if (budget_.charactersLeft == 0)
                return false;
            --budget_.charactersLeft;
            done_ += restReversed_.back();
            restReversed_.pop_back();
            if (done_.size() < m || done_.back() != oldText.back() ||
                std::memcmp(done_.data() + done_.size() - m, oldText.data(), m) != 0)
                continue;
            if (budget_.replacementsLeft == 0 || done_.size() - m + newText.size() + restReversed_.size() > lengthLimit_)
                return false;
            --budget_.replacementsLeft;
            done_.resize(done_.size() - m);
            restReversed_.append(newText.rbegin(), newText.rend());
        }
        return true;
    }

    std::string text() const {
        std::string out = done_;
        out.append(restReversed_.rbegin(), restReversed_.rend());
        return out;
    }

private:
    std::string done_;
    std::string restReversed_;
    std::size_t lengthLimit_;
    ExpansionBudget& budget_;
};

bool ReplaceBounded(std::string& text, std::size_t from, std::string_view oldText, std::string_view newText,
                    ExpansionBudget& budget) {
    if (oldText.empty())
        return true;
    // No occurrence starts before `from`: it is kept as it is and left out of the work.
    const std::size_t limit = std::max(text.size(), ExpansionBound::kMaxLength) - from;
    Replacer replacer(std::string_view(text).substr(from), limit, budget);
    const bool finished = replacer.run(oldText, newText);
    text.replace(from, std::string::npos, replacer.text());
    return finished;
}

} // namespace

std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText) {
    std::string result(text);
    ExpansionBudget budget;
    ReplaceBounded(result, 0, oldText, newText, budget);
    return result;
}

std::string ExpandEnvVars(std::string_view input, const EnvLookup& lookup) {
    std::string text(input);
    if (text.size() > ExpansionBound::kMaxLength)
        return text;
    ExpansionBudget budget;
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
        // Text before the first percent sign holds no reference and cannot change.
        if (!ReplaceBounded(text, first, reference, value, budget))
            return text;
    }
}

} // namespace kv
