/*
 * Computes the hash one character at a time, and joins two hashes with the same arithmetic; both
 * keep value and power below the modulus.
 */
#include "text_hash.h"

namespace kv {
namespace {

constexpr std::uint64_t kModulus = (std::uint64_t{1} << 61) - 1;
constexpr std::uint64_t kBase = 0x1F2E3D4C5B6A798 % kModulus;

std::uint64_t Reduced(std::uint64_t value) {
    return value >= kModulus ? value - kModulus : value;
}

std::uint64_t Product(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    // 2^61 leaves 1 modulo 2^61 - 1, so the high bits are simply added to the low; the sum stays
    // below twice the modulus, and one subtraction reduces it.
    const auto low = static_cast<std::uint64_t>(product) & kModulus;
    const auto high = static_cast<std::uint64_t>(product >> 61);
    return Reduced(low + high);
}

} // namespace

TextHash TextHash::Of(std::string_view text) {
    TextHash hash;
    for (const char c : text) {
        // Counted from 1, so that a zero byte weighs like any other.
        hash.value = Reduced(Product(hash.value, kBase) + static_cast<unsigned char>(c) + 1);
        hash.power = Product(hash.power, kBase);
    }
    return hash;
}

TextHash TextHash::then(const TextHash& next) const {
    // Multiplying by next's power moves this text ahead by next's length.
    return {Reduced(Product(value, next.power) + next.value), Product(power, next.power)};
}

} // namespace kv
