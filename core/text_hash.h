#pragma once
// Polynomial hashes of texts modulo the prime 2^61 - 1 that combine: the hash of two texts one
// after the other follows from the hashes of the two, so joining texts never reads them again.
// Equal texts have equal hashes; different texts of one length share one by a chance of about
// their length in 2^61.

#include <cstdint>
#include <string_view>

namespace kv {

struct TextHash {
    std::uint64_t value = 0;
    // The base to the power of the text's length.
    std::uint64_t power = 1;

    static TextHash Of(std::string_view text);
    // The hash of this text followed by `next`.
    TextHash then(const TextHash& next) const;
    bool operator==(const TextHash&) const = default;
};

} // namespace kv
