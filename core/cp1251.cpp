/*
 * Converts text between Windows-1251 and UTF-8 or UTF-16 at run time, one character at a time by
 * way of its code point. Decoding reads kHighHalf directly; encoding uses a reverse table derived
 * from it, so the two directions cannot disagree.
 */
#include "cp1251.h"

namespace kv {
namespace {

using cp1251_detail::kHighHalf;

char32_t CodePointOf(unsigned char b) {
    return b < 0x80 ? b : kHighHalf[b - 0x80];
}

// Reverse table for the converters: built once, indexed by code point below U+2200 (all of the
// code page's characters lie there).
struct ReverseTable {
    // Zero marks a code point without a byte. The loop therefore starts at 1, and Cp1251ByteOf
    // answers for code point 0 itself.
    std::array<unsigned char, 0x2200> byte{};
    ReverseTable() {
        for (unsigned b = 1; b < 256; ++b)
            byte[CodePointOf(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
    }
};

char ByteOfCodePoint(char32_t cp) {
    const int byte = Cp1251ByteOf(cp);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

} // namespace

int Cp1251ByteOf(char32_t cp) {
    // Built on the first call; the language makes this initialization safe between threads.
    static const ReverseTable table;
    if (cp == 0)
        return 0;
    if (cp < table.byte.size() && table.byte[cp] != 0)
        return table.byte[cp];
    return -1;
}

// The lead byte carries the length and the top bits, each later byte six more: U+0416 becomes D0
// 96.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out;
    // Two bytes fit Cyrillic letters; a character such as U+2116 takes three, and the string then
    // grows.
    out.reserve(text.size() * 2);
    for (char c : text)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // DecodeUtf8 advances i by at least one byte, malformed input included, so the loop ends.
    for (std::size_t i = 0; i < text.size();)
        out += ByteOfCodePoint(cp1251_detail::DecodeUtf8(text, i));
    return out;
}

std::u16string Cp1251ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out += static_cast<char16_t>(CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf16ToCp1251(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text)
        out += ByteOfCodePoint(c); // surrogates have no byte and become '?'
    return out;
}

} // namespace kv
