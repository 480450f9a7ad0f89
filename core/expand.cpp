#include "expand.h"

#include "segmented_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kv {
namespace {

// A percent sign, a name without one, and a percent sign: what the expansion searches for.
bool IsReference(std::string_view text) {
    return text.size() >= 2 && text.front() == '%' && text.back() == '%' &&
           text.substr(1, text.size() - 2).find('%') == std::string_view::npos;
}

// Replacement by streaming, for texts that are no reference: characters move one by one from the
// unread rest onto the finished part; whenever the finished part ends with `oldText`, that is the
// leftmost occurrence of the whole text (the finished part never holds one), so it is cut off and
// `newText` is put in front of the rest, to be read again together with what precedes it. The
// result is exactly that of searching from the beginning after every replacement.
std::string StreamedReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText,
                               std::size_t longest) {
    const std::size_t m = oldText.size();
    std::string done;
    done.reserve(text.size());
    std::string restReversed(text.rbegin(), text.rend());
    for (std::size_t replacements = 0; !restReversed.empty();) {
        done += restReversed.back();
        restReversed.pop_back();
        if (done.size() < m || done.back() != oldText.back() ||
            std::memcmp(done.data() + done.size() - m, oldText.data(), m) != 0)
            continue;
        if (replacements == ExpansionBound::kMaxReplacements ||
            done.size() - m + newText.size() + restReversed.size() > longest)
            break;
        ++replacements;
        done.resize(done.size() - m);
        restReversed.append(newText.rbegin(), newText.rend());
    }
    done.append(restReversed.rbegin(), restReversed.rend());
    return done;
}

// Brent's cycle finding over the texts that rounds leave: the text of the first, second, fourth,
// eighth... such round is kept, and the rounds would repeat for ever as soon as a later one leaves
// the kept text again. Only a round whose value holds two signs or more can keep the text from
// losing signs, so the rounds of a repetition always include such ones, and only they are watched.
class RepeatWatch {
public:
    bool cameBack(SegmentedText& text) {
        if (watched_ > 0 && text.fingerprint() == keptFingerprint_ && text.length() == kept_.size() &&
            text.text() == kept_)
            return true;
        if (++watched_ == nextKept_) {
            kept_ = text.text();
            keptFingerprint_ = text.fingerprint();
            nextKept_ *= 2;
        }
        return false;
    }

private:
    std::string kept_;
    std::uint64_t keptFingerprint_ = 0;
    std::size_t watched_ = 0;
    std::size_t nextKept_ = 1;
};

} // namespace

std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText) {
    const std::size_t longest = std::max(text.size(), ExpansionBound::kMaxLength);
    if (oldText.empty())
        return std::string(text);
    if (!IsReference(oldText))
        return StreamedReplaceAll(text, oldText, newText, longest);
    SegmentedText segments(text, longest);
    std::size_t workLeft = ExpansionBound::kMaxWork;
    segments.replaceAll(oldText.substr(1, oldText.size() - 2), std::string(newText), workLeft);
    return segments.text();
}

std::string ExpandEnvVars(std::string_view input, const EnvLookup& lookup) {
    if (input.size() > ExpansionBound::kMaxLength)
        return std::string(input);
    SegmentedText text(input, ExpansionBound::kMaxLength);
    RepeatWatch watch;
    std::size_t workLeft = ExpansionBound::kMaxWork;
    while (text.signs() >= 2) {
        const std::string name = text.firstName();
        std::string value = name.empty() ? std::string() : lookup(name);
        const std::size_t reading = (name.size() + value.size()) / ExpansionBound::kCharactersPerWork;
        if (reading > workLeft)
            break;
        workLeft -= reading;
        const bool mayRepeat = std::count(value.begin(), value.end(), '%') >= 2;
        if (text.replaceAll(name, std::move(value), workLeft) != SegmentedText::Outcome::Ended ||
            (mayRepeat && watch.cameBack(text)))
            break;
    }
    return text.text();
}

} // namespace kv
