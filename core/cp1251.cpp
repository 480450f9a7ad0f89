#include "cp1251.h"

namespace kv {
namespace {

using cp1251_detail::kHighHalf;

char32_t CodePointOf(unsigned char b) { return b < 0x80 ? b : kHighHalf[b - 0x80]; }

// Reverse table for the converters: built once, indexed by code point below U+2200 (all of the
// code page's characters lie there).
struct ReverseTable {
    std::array<unsigned char, 0x2200> byte{};
    ReverseTable() {
        for (unsigned b = 1; b < 256; ++b)
            byte[CodePointOf(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
    }
};

char ByteOfCodePoint(char32_t cp) {
    static const ReverseTable table;
    if (cp == 0)
        return '\0';
    if (cp < table.byte.size() && table.byte[cp] != 0)
        return static_cast<char>(table.byte[cp]);
    return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct FoldTable {
    std::array<unsigned char, 256> lower{};
    FoldTable() {
        for (unsigned b = 0; b < 256; ++b)
            lower[b] = static_cast<unsigned char>(b);
        for (unsigned b = 'A'; b <= 'Z'; ++b)
            lower[b] = static_cast<unsigned char>(b + 32);
        for (unsigned b = 0xC0; b <= 0xDF; ++b) // А..Я
            lower[b] = static_cast<unsigned char>(b + 32);
        // The other Cyrillic capitals of the code page and their small letters.
        static constexpr unsigned char pairs[][2] = {{0xA8, 0xB8}, {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A},
                                                     {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
                                                     {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4}, {0xAA, 0xBA},
                                                     {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
        for (const auto& p : pairs)
            lower[p[0]] = p[1];
    }
};

} // namespace

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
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

unsigned char FoldCase(unsigned char c) {
    static const FoldTable table;
    return table.lower[c];
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace kv
