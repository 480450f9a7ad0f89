#include "text_encoding.h"

#include "cp1251.h"

#include <cstdint>
#include <cstring>

namespace kv {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr long kReplacementCharacter = 0xFFFD;

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The code point of the sequence at text[i], advancing i past it, or -1 for a sequence that a
// UTF-8 writer never produces.
long NextUtf8CodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    long cp = 0;
    long least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    for (; extra > 0; --extra, ++i) {
        if (i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i])))
            return -1;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    const bool control = cp >= 0x80 && cp <= 0x9F;
    if (cp < least || cp > 0x10FFFF || surrogate || control)
        return -1;
    return cp;
}

// The code point at text[i] of a UTF-16 text, advancing i past it, or -1 for a surrogate without
// its partner or an odd byte at the end.
long NextUtf16CodePoint(std::string_view text, std::size_t& i, bool bigEndian) {
    const auto unitAt = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(text[at]);
        const auto second = static_cast<unsigned char>(text[at + 1]);
        return bigEndian ? long{first} << 8 | second : long{second} << 8 | first;
    };
    if (i + 2 > text.size()) {
        i = text.size();
        return -1;
    }
    const long unit = unitAt(i);
    i += 2;
    if (unit < 0xD800 || unit > 0xDFFF)
        return unit;
    if (unit >= 0xDC00 || i + 2 > text.size())
        return -1;
    const long low = unitAt(i);
    if (low < 0xDC00 || low > 0xDFFF)
        return -1; // the unit stays to be read as a character of its own
    i += 2;
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

bool IsUnmappable(long cp) {
    return Cp1251ByteOf(static_cast<char32_t>(cp)) < 0;
}

std::string_view MarkOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8WithMark:
        return kUtf8Mark;
    case TextEncoding::Utf16LittleEndian:
        return kUtf16LittleEndianMark;
    case TextEncoding::Utf16BigEndian:
        return kUtf16BigEndianMark;
    case TextEncoding::Windows1251:
    case TextEncoding::Utf8:
        break;
    }
    return {};
}

bool IsUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

// Calls each(code point) for every character of a Unicode text after its mark, with -1 for a
// broken sequence.
template <typename Each> void ForEachCodePoint(std::string_view bytes, TextEncoding encoding, Each each) {
    const std::string_view text = bytes.substr(MarkOf(encoding).size());
    for (std::size_t i = 0; i < text.size();)
        each(IsUtf16(encoding) ? NextUtf16CodePoint(text, i, encoding == TextEncoding::Utf16BigEndian)
                               : NextUtf8CodePoint(text, i));
}

// What a text without a mark holds when it is read as UTF-8.
struct Utf8Reading {
    bool valid = true;
    bool cyrillic = false;   // a Cyrillic letter that the code page holds
    bool unmappable = false; // a character that it does not
};

Utf8Reading ReadAsUtf8(std::string_view bytes) {
    Utf8Reading reading;
    for (std::size_t i = 0; i < bytes.size();) {
        // Most of a menu is ASCII: eight bytes at a time while no high bit is set. The test runs
        // on every refresh, over the whole of a file that is ASCII throughout.
        std::uint64_t eight = 0;
        if (i + sizeof eight <= bytes.size()) {
            std::memcpy(&eight, bytes.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080ULL) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        const long cp = NextUtf8CodePoint(bytes, i);
        if (cp < 0) {
            reading.valid = false;
            return reading;
        }
        if (cp < 0x80)
            continue;
        if (IsUnmappable(cp))
            reading.unmappable = true;
        else if (cp >= 0x400 && cp <= 0x4FF)
            reading.cyrillic = true;
    }
    return reading;
}

// The encoding that the text's byte-order mark names; Windows-1251 for a text without one.
TextEncoding MarkedEncoding(std::string_view bytes) {
    for (const TextEncoding marked :
         {TextEncoding::Utf8WithMark, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian})
        if (bytes.starts_with(MarkOf(marked)))
            return marked;
    return TextEncoding::Windows1251;
}

} // namespace

TextEncoding DetectEncoding(std::string_view bytes) {
    if (const TextEncoding marked = MarkedEncoding(bytes); marked != TextEncoding::Windows1251)
        return marked;
    const Utf8Reading reading = ReadAsUtf8(bytes);
    return reading.valid && reading.cyrillic && !reading.unmappable ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

bool IsUtf8BeyondWindows1251(std::string_view bytes) {
    // A character without a byte is what keeps a valid text from being taken for UTF-8, so one
    // reading tells both.
    if (MarkedEncoding(bytes) != TextEncoding::Windows1251)
        return false;
    const Utf8Reading reading = ReadAsUtf8(bytes);
    return reading.valid && reading.cyrillic && reading.unmappable;
}

DecodedText DecodeFileText(std::string bytes) {
    DecodedText decoded;
    decoded.found = DetectEncoding(bytes);
    if (decoded.found == TextEncoding::Windows1251) {
        decoded.text = std::move(bytes);
        return decoded;
    }
    decoded.text.reserve(bytes.size());
    ForEachCodePoint(bytes, decoded.found, [&](long cp) {
        // After a mark the rest may still hold a broken sequence; it is one unknown character.
        if (cp < 0 || IsUnmappable(cp)) {
            decoded.text += '?';
            ++decoded.unmappable;
            return;
        }
        decoded.text += static_cast<char>(Cp1251ByteOf(static_cast<char32_t>(cp)));
    });
    return decoded;
}

std::string Utf8TextOf(std::string_view bytes, TextEncoding found) {
    if (!IsUtf16(found))
        return std::string(bytes.substr(MarkOf(found).size()));
    std::string utf8;
    utf8.reserve(bytes.size());
    ForEachCodePoint(bytes, found,
                     [&](long cp) { AppendUtf8(utf8, static_cast<char32_t>(cp < 0 ? kReplacementCharacter : cp)); });
    return utf8;
}

bool HasUnmappable(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const long cp = NextUtf8CodePoint(utf8, i);
        if (cp < 0 || IsUnmappable(cp))
            return true;
    }
    return false;
}

} // namespace kv
