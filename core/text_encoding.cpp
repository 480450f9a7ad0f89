#include "text_encoding.h"

#include "cp1251.h"

#include <cstdint>
#include <cstring>

namespace kv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The code point of the sequence at text[i], advancing i past it, or -1 for a sequence that a
// UTF-8 writer never produces.
long NextCodePoint(std::string_view text, std::size_t& i) {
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

bool IsUnmappable(long cp) {
    return Cp1251ByteOf(static_cast<char32_t>(cp)) < 0;
}

} // namespace

TextEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark))
        return TextEncoding::Utf8WithMark;
    bool multiByte = false;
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
        const long cp = NextCodePoint(bytes, i);
        if (cp < 0)
            return TextEncoding::Windows1251;
        multiByte = multiByte || cp >= 0x80;
    }
    return multiByte ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

DecodedText DecodeFileText(std::string bytes) {
    DecodedText decoded;
    decoded.found = DetectEncoding(bytes);
    if (decoded.found == TextEncoding::Windows1251) {
        decoded.text = std::move(bytes);
        return decoded;
    }
    std::string_view utf8(bytes);
    if (decoded.found == TextEncoding::Utf8WithMark)
        utf8.remove_prefix(kByteOrderMark.size());
    decoded.text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const long cp = NextCodePoint(utf8, i);
        // After a mark the rest may still hold a broken sequence; it is one unknown character.
        if (cp < 0 || IsUnmappable(cp)) {
            decoded.text += '?';
            ++decoded.unmappable;
            continue;
        }
        decoded.text += static_cast<char>(Cp1251ByteOf(static_cast<char32_t>(cp)));
    }
    return decoded;
}

bool HasUnmappable(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const long cp = NextCodePoint(utf8, i);
        if (cp < 0 || IsUnmappable(cp))
            return true;
    }
    return false;
}

} // namespace kv
