#include "wildcard.h"

#include "cp1251.h"

namespace kv {
namespace {

bool SameCharacter(char pattern, char text) {
    return pattern == '?' ||
           FoldCase(static_cast<unsigned char>(pattern)) == FoldCase(static_cast<unsigned char>(text));
}

} // namespace

bool WildcardMatch(std::string_view pattern, std::string_view text) {
    std::size_t p = 0, t = 0;
    // Where the last star stood and the text position it has swallowed up to: on a mismatch the
    // star takes one character more. An earlier star never needs to be retried, since a later
    // one can swallow whatever it would have.
    std::size_t star = std::string_view::npos, swallowed = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            swallowed = t;
        } else if (p < pattern.size() && SameCharacter(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++swallowed;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace kv
