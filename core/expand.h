#pragma once
// %NAME% references in menu items, resolved against the environment of this computer.

#include "environment.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// Where the expansion gives up, so that it ends on every input. The steps would go on for ever
// only where a value brings back its own reference, directly or through other variables, or a
// replacement forms the searched reference anew; on every other input the result is exactly
// theirs, unless it would pass the greatest length or take more than the greatest work:
// - A text longer than kMaxLength is returned as it is. A replacement that would make the text
//   longer is not made: the text is returned as it stands before it. A value that holds its own
//   reference and is longer than it therefore gives the text as it has grown by then.
// - A value that is its own reference, %NAME%, would replace it by itself for ever: the text is
//   returned as it stands when that round begins.
// - Rounds that bring back the text that an earlier round left would repeat it for ever: the text
//   is returned as it stands when it comes back. A text of bounded length that the rounds never
//   finish with must come back, so this and the length end every expansion.
// - Steps that do end may still take longer than anyone waits, with a text that stays short and
//   never comes back: where A0 is "%" and both Aj and Bj are "%A(j-1)%B(j-1)%", the text %A40%
//   takes 2^41 rounds. After kMaxWork the text is returned as it stands before the replacement or
//   the round that would pass it. No menu of sensible references comes near it.
struct ExpansionBound {
    // Windows takes no command line and no expanded text longer than this.
    static constexpr std::size_t kMaxLength = 32767;
    // Replacements in one ReplaceAll of a text that is no reference (the expansion never searches
    // for one): there no rule tells in advance whether the replacements end.
    static constexpr std::size_t kMaxReplacements = 16384;
    // The work of one expansion, all its rounds together, and of one ReplaceAll of a reference: a
    // unit for each replacement and one for every kCharactersPerWork characters of the name and
    // the value that a round reads, which cost about as much. A million units take well under a
    // second. Without the bound a round of a value that keeps the length, such as x%%x for %xx%,
    // could make as many replacements as the square of the greatest length, and rounds of long
    // names would each read a text's worth: with names of 1000 characters a million rounds took
    // ten seconds.
    static constexpr std::size_t kMaxWork = 1'000'000;
    static constexpr std::size_t kCharactersPerWork = 64;
};

// Expands every %NAME% reference, in rounds: each round pairs the first two percent signs of the
// text, looks the name between them up and replaces that reference everywhere; the next round
// starts again from the first percent sign of the new text.
std::string ExpandEnvVars(std::string_view text, const EnvLookup& lookup);

// Replaces the leftmost occurrence of `oldText`, searching again from the beginning after each
// replacement, until none is left. An empty `oldText` is never found. The text may grow to
// kMaxLength, or keep its length where it is longer already.
std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText);

} // namespace kv
