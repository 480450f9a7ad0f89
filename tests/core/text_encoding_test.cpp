// Which files are taken for UTF-8, and what their text becomes in memory.

#include "core/cp1251.h"
#include "core/text_encoding.h"
#include "tests/common/named_cases.h"
#include "tests/common/utf16_file.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct Case {
    const char* name;
    std::string bytes;
    TextEncoding found;
    std::string text; // Windows-1251
    std::size_t unmappable = 0;
};

const std::string kMark = "\xEF\xBB\xBF";
// "Почта" in UTF-8, and the same word in Windows-1251.
const std::string kMailUtf8 = "\xD0\x9F\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0";
const std::string kMail1251(std::string("Почта"_cp));

const Case kCases[] = {
    {"Empty", "", TextEncoding::Windows1251, ""},
    {"PlainAsciiReadsTheSameEitherWay", "[0]\r\nname=Mail\r\n", TextEncoding::Windows1251, "[0]\r\nname=Mail\r\n"},
    {"Windows1251Cyrillic", "name=" + kMail1251, TextEncoding::Windows1251, "name=" + kMail1251},
    {"Utf8WithoutMark", "name=" + kMailUtf8 + "\r\n", TextEncoding::Utf8, "name=" + kMail1251 + "\r\n"},
    {"Utf8WithMarkLosesTheMark", kMark + "name=" + kMailUtf8, TextEncoding::Utf8WithMark, "name=" + kMail1251},
    {"MarkAloneOnAsciiText", kMark + "[GLOBAL]", TextEncoding::Utf8WithMark, "[GLOBAL]"},
    // "Рџ" in Windows-1251 is the lead and continuation byte of "П": the bytes say UTF-8 and
    // nothing in them contradicts it, so the mojibake that a user would see is what is undone.
    {"ValidUtf8ThatIsAlsoPlausibleWindows1251", "\xD0\x9F", TextEncoding::Utf8, std::string("П"_cp)},
    // "Ё" then "Ђ" (A8 80) in Windows-1251: a continuation byte with no lead.
    {"Windows1251WithAContinuationByteFirst", "\xA8\x80", TextEncoding::Windows1251, "\xA8\x80"},
    // "В…" (C2 85) is a valid pair but spells a C1 control that no editor writes.
    {"Windows1251ThatSpellsAControlCharacter", "\xC2\x85", TextEncoding::Windows1251, "\xC2\x85"},
    {"OverlongSlash", "\xC0\xAF", TextEncoding::Windows1251, "\xC0\xAF"},
    {"Surrogate", "\xED\xA0\x80", TextEncoding::Windows1251, "\xED\xA0\x80"},
    {"AboveTheLastCodePoint", "\xF4\x90\x80\x80", TextEncoding::Windows1251, "\xF4\x90\x80\x80"},
    {"SequenceCutAtTheEnd", "name=\xD0", TextEncoding::Windows1251, "name=\xD0"},
    {"Binary", std::string("\x00\xFF\xD8\x10\x80", 5), TextEncoding::Windows1251,
     std::string("\x00\xFF\xD8\x10\x80", 5)},
    {"BinaryAfterAMarkIsOneUnknownCharacterPerBadByte",
     kMark + "a\xFF"
             "b",
     TextEncoding::Utf8WithMark, "a?b", 1},
    {"CharacterWithoutAWindows1251ByteAfterAMark", kMark + "\xE4\xB8\xAD=" + kMailUtf8, TextEncoding::Utf8WithMark,
     "?=" + kMail1251, 1},
    // Without a mark such a text may as well be Windows-1251, and it is left as it is: it keeps its
    // bytes through a save, where a reading as UTF-8 would lose the character.
    {"CharacterWithoutAWindows1251ByteAndNoMark", "\xE4\xB8\xAD=" + kMailUtf8, TextEncoding::Windows1251,
     "\xE4\xB8\xAD=" + kMailUtf8},
    {"EuroSignAndQuotesHaveBytes", "\xE2\x82\xAC \xC2\xAB" + kMailUtf8 + "\xC2\xBB", TextEncoding::Utf8,
     "\x88 \xAB" + kMail1251 + "\xBB"},
    // Signs alone, without a Cyrillic letter, are what "в‚¬" and "В«" of Windows-1251 spell.
    {"SignsWithoutACyrillicLetterStayWindows1251", "\xE2\x82\xAC \xC2\xAB\xC2\xBB", TextEncoding::Windows1251,
     "\xE2\x82\xAC \xC2\xAB\xC2\xBB"},
    // The scan takes ASCII eight bytes at a time: sequences that begin inside such a word, across
    // its end and after a long run of ASCII are judged as any other.
    {"Utf8AcrossTheEndOfAWordOfAscii", "aaaaaaa\xD0\x9F" + std::string(20, 'b'), TextEncoding::Utf8,
     "aaaaaaa" + std::string("П"_cp) + std::string(20, 'b')},
    {"Windows1251AfterALongRunOfAscii", std::string(21, 'a') + kMail1251, TextEncoding::Windows1251,
     std::string(21, 'a') + kMail1251},
    {"FourByteEmojiAfterAMark", kMark + "\xF0\x9F\x99\x82!", TextEncoding::Utf8WithMark, "?!", 1},
    {"Utf16LittleEndian", test::Utf16File("name=Почта\r\n", test::ByteOrder::LittleEndian),
     TextEncoding::Utf16LittleEndian, "name=" + kMail1251 + "\r\n"},
    {"Utf16BigEndian", test::Utf16File("name=Почта\r\n", test::ByteOrder::BigEndian), TextEncoding::Utf16BigEndian,
     "name=" + kMail1251 + "\r\n"},
    {"Utf16MarkAlone", "\xFF\xFE", TextEncoding::Utf16LittleEndian, ""},
    // A surrogate pair is one character.
    {"Utf16CharactersWithoutAWindows1251Byte", test::Utf16File("中\xF0\x9F\x99\x82№", test::ByteOrder::LittleEndian),
     TextEncoding::Utf16LittleEndian, "??\xB9", 2},
    // A high surrogate before "A", a low one alone, and an odd byte at the end.
    {"Utf16BrokenUnits", std::string("\xFE\xFF\xD8\x00\x00\x41\xDC\x00\x00", 9), TextEncoding::Utf16BigEndian, "?A??",
     3},
};

class TextEncodingCases : public ::testing::TestWithParam<Case> {};

TEST_P(TextEncodingCases, DetectsAndDecodes) {
    const Case& c = GetParam();
    EXPECT_EQ(DetectEncoding(c.bytes), c.found);
    const DecodedText decoded = DecodeFileText(c.bytes);
    EXPECT_EQ(decoded.found, c.found);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.unmappable, c.unmappable);
}

INSTANTIATE_TEST_SUITE_P(Bytes, TextEncodingCases, ::testing::ValuesIn(kCases), test::CaseName());

TEST(TextEncoding, TellsAUtf8TextWithACharacterThatWindows1251CannotHold) {
    EXPECT_TRUE(HasUnmappable("a\xE4\xB8\xAD"));
    EXPECT_FALSE(HasUnmappable(kMailUtf8 + " \xE2\x84\x96")); // "№" has a byte
    EXPECT_FALSE(HasUnmappable("plain"));
}

} // namespace
} // namespace kv
