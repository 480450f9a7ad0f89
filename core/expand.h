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
// theirs, unless it would pass the greatest length:
// - A text longer than kMaxLength is returned as it is. A replacement that would make the text
//   longer is not made: the text is returned as it stands before it. A value that holds its own
//   reference and is longer than it therefore gives the text as it has grown by then.
// - A value that is its own reference, %NAME%, would replace it by itself for ever: the text is
//   returned as it stands when that round begins.
// - Rounds that bring back the text that an earlier round left would repeat it for ever: the text
//   is returned as it stands when it comes back. A text of bounded length that the rounds never
//   finish with must come back, so this and the length end every expansion.
struct ExpansionBound {
    // Windows takes no command line and no expanded text longer than this.
    static constexpr std::size_t kMaxLength = 32767;
    // Replacements in one ReplaceAll of a text that is no reference (the expansion never searches
    // for one): there no rule tells in advance whether the replacements end.
    static constexpr std::size_t kMaxReplacements = 16384;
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
