#pragma once
// %NAME% references in menu items, resolved against the environment of this computer.

#include "environment.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// Where the expansion gives up, so that it ends on every input: a value that brings back its own
// reference, directly or through other variables, or a replacement that forms the searched text
// anew, would otherwise go on for ever. The text is returned as it stands at that moment.
struct ExpansionBound {
    // Windows takes no command line and no expanded text longer than this.
    static constexpr std::size_t kMaxLength = 32767;
    // Replacements in one expansion, all rounds together.
    static constexpr std::size_t kMaxReplacements = 16384;
    // Characters read in one expansion, all rounds together: values that keep feeding each other
    // would otherwise cost each round the whole text, thousands of rounds long.
    static constexpr std::size_t kMaxCharactersRead = std::size_t{1} << 22;
};

// Expands every %NAME% reference, in rounds: each round pairs the first two percent signs of the
// text, looks the name between them up and replaces that reference everywhere; the next round
// starts again from the first percent sign of the new text.
std::string ExpandEnvVars(std::string_view text, const EnvLookup& lookup);

// Replaces the leftmost occurrence of `oldText`, searching again from the beginning after each
// replacement, until none is left. An empty `oldText` is never found.
std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText);

} // namespace kv
