#pragma once
// Every text of the menu lives in memory as Windows-1251 bytes, the code page of the menu files.
// This header is the one place where texts change code page: the _cp literal turns a UTF-8 source
// literal into Windows-1251 at compile time, and the run-time converters serve the edges (Win32
// wide calls, Linux paths).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

namespace cp1251_detail {

// Unicode code points of the bytes 0x80..0xFF. 0x98 is unassigned in the code page; it maps to
// U+0098 so that every byte survives a round trip.
inline constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The byte for a code point, or -1 when the code page has none.
constexpr int ByteOf(char32_t cp) {
    if (cp < 0x80)
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Malformed input yields U+FFFD, an overlong form
// too: C0 8D would otherwise be a line break that the bytes do not hold.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    const int length = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (length < 0 || b0 > 0xF4)
        return 0xFFFD;
    char32_t cp = b0 & (0x3F >> length);
    for (int extra = length; extra > 0; --extra) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    return cp;
}

template <std::size_t N> struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = s[i];
    }
    consteval std::string_view view() const { return {bytes, N - 1}; }
};

template <Utf8Literal S> consteval std::size_t EncodedLength() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < S.view().size(); ++n)
        DecodeUtf8(S.view(), i);
    return n;
}

template <Utf8Literal S> struct Encoded {
    static constexpr auto bytes = [] {
        std::array<char, EncodedLength<S>() + 1> out{};
        std::size_t o = 0;
        for (std::size_t i = 0; i < S.view().size();) {
            const int b = ByteOf(DecodeUtf8(S.view(), i));
            if (b < 0)
                throw "character has no Windows-1251 byte"; // stops the compilation
            out[o++] = static_cast<char>(b);
        }
        return out;
    }();
};

} // namespace cp1251_detail

inline namespace literals {
// "Ошибка"_cp: the Windows-1251 bytes of a UTF-8 source literal, computed by the compiler.
template <cp1251_detail::Utf8Literal S> constexpr std::string_view operator""_cp() {
    return {cp1251_detail::Encoded<S>::bytes.data(), cp1251_detail::Encoded<S>::bytes.size() - 1};
}
} // namespace literals

std::string Cp1251ToUtf8(std::string_view text);
std::string Utf8ToCp1251(std::string_view text); // characters outside the code page become '?'
std::u16string Cp1251ToUtf16(std::string_view text);
std::string Utf16ToCp1251(std::u16string_view text); // characters outside the code page become '?'
// The byte of a code point at run time, or -1 when the code page has none.
int Cp1251ByteOf(char32_t cp);
// Appends the UTF-8 form of a code point up to U+10FFFF.
void AppendUtf8(std::string& out, char32_t cp);

namespace cp1251_detail {

constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> lower{};
    for (unsigned b = 0; b < 256; ++b)
        lower[b] = static_cast<unsigned char>(b);
    for (unsigned b = 'A'; b <= 'Z'; ++b)
        lower[b] = static_cast<unsigned char>(b + 32);
    for (unsigned b = 0xC0; b <= 0xDF; ++b) // А..Я
        lower[b] = static_cast<unsigned char>(b + 32);
    // The other Cyrillic capitals of the code page and their small letters.
    constexpr unsigned char pairs[][2] = {{0xA8, 0xB8}, {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C},
                                          {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC},
                                          {0xA5, 0xB4}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (const auto& p : pairs)
        lower[p[0]] = p[1];
    return lower;
}

inline constexpr std::array<unsigned char, 256> kFoldTable = MakeFoldTable();

} // namespace cp1251_detail

// Letter case folding of the code page, Cyrillic included, as Windows compares names. Inline,
// since every lookup of a section or key folds each of its characters.
inline unsigned char FoldCase(unsigned char c) {
    return cp1251_detail::kFoldTable[c];
}

// The text with every character folded, for names that must compare equal in any case.
inline std::string FoldedText(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return folded;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace kv
