#pragma once
// Menu and list files are Windows-1251, the code page that every launcher of the network reads.
// Editors of today save UTF-8 instead, so a file is looked at once before it is parsed: when its
// bytes leave no doubt that they are UTF-8, its text is turned into Windows-1251; otherwise it is
// taken as it stands, as always.

#include <string>
#include <string_view>

namespace kv {

enum class TextEncoding {
    Windows1251,  // also a file of plain ASCII, which reads the same either way
    Utf8,         // multi-byte sequences only, all of them valid
    Utf8WithMark, // begins with the byte-order mark EF BB BF
};

// UTF-8 only for a byte-order mark, or for a text that holds at least one multi-byte sequence,
// every sequence valid and shortest, no surrogate, nothing above U+10FFFF and none of the
// control characters U+0080..U+009F, which no editor writes but which two Windows-1251 letters
// such as "В…" would spell.
TextEncoding DetectEncoding(std::string_view bytes);

struct DecodedText {
    std::string text; // Windows-1251
    TextEncoding found = TextEncoding::Windows1251;
    // Characters of the UTF-8 text that Windows-1251 has no byte for: they are '?' in `text`.
    std::size_t unmappable = 0;
};

// The file's text in Windows-1251; a Windows-1251 file is moved through untouched.
DecodedText DecodeFileText(std::string bytes);

// Whether this UTF-8 text holds a character that Windows-1251 has no byte for.
bool HasUnmappable(std::string_view utf8);

} // namespace kv
