#pragma once
// Menu and list files are Windows-1251, the code page that every launcher of the network reads.
// Editors of today save UTF-8 or UTF-16 instead, so a file is looked at once before it is parsed:
// when its bytes leave no doubt that they are Unicode, its text is turned into Windows-1251;
// otherwise it is taken as it stands, as always.

#include <string>
#include <string_view>

namespace kv {

enum class TextEncoding {
    Windows1251,       // also a file of plain ASCII, which reads the same either way
    Utf8,              // multi-byte sequences only, all of them valid
    Utf8WithMark,      // begins with the byte-order mark EF BB BF
    Utf16LittleEndian, // begins with FF FE, what Notepad calls "Unicode"
    Utf16BigEndian,    // begins with FE FF
};

// Unicode for a byte-order mark. Without one, UTF-8 only for a text whose every sequence is valid
// and shortest, with no surrogate, nothing above U+10FFFF and none of the control characters
// U+0080..U+009F, every character one that Windows-1251 holds, and at least one of them a
// Cyrillic letter.
// Why so strict: a Windows-1251 text is valid UTF-8 wherever each of its letters pairs with the
// next, as in "Её" (C5 B8) or "В«" (C2 AB), and a text misread so would lose those letters at its
// next save, while a UTF-8 text left as Windows-1251 keeps its bytes. Such pairs spell a character
// that the code page lacks (Ÿ for "Её") or a sign ("«" for "В«"), and only "Р", "С" or "Т"
// followed by a sign or a rare letter ("Рџ") spells a Cyrillic letter: the one doubt left, taken
// for UTF-8, since every UTF-8 menu of Russian text is made of such pairs.
TextEncoding DetectEncoding(std::string_view bytes);

// Whether a text read as Windows-1251 would have been UTF-8 but for characters that the code page
// lacks: most likely a UTF-8 file without its mark, which the menu then shows garbled.
bool IsUtf8BeyondWindows1251(std::string_view bytes);

struct DecodedText {
    std::string text; // Windows-1251
    TextEncoding found = TextEncoding::Windows1251;
    // Characters of the Unicode text that Windows-1251 has no byte for, and broken sequences after
    // a mark: they are '?' in `text`.
    std::size_t unmappable = 0;
};

// The file's text in Windows-1251; a Windows-1251 file is moved through untouched.
DecodedText DecodeFileText(std::string bytes);

// The text of a Unicode file in UTF-8, without its mark, for reports on its characters; `found` is
// what DetectEncoding said of it. A broken sequence of UTF-16 becomes U+FFFD, one of UTF-8 stays
// as it is. A Windows-1251 text is returned as it stands.
std::string Utf8TextOf(std::string_view bytes, TextEncoding found);

// Whether this UTF-8 text holds a character that Windows-1251 has no byte for.
bool HasUnmappable(std::string_view utf8);

} // namespace kv
