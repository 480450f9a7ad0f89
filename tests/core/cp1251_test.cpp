/*
 * Checks the conversions between Unicode and Windows-1251, in which a character takes one byte,
 * and the caseless comparison of converted text. Good text must come through unchanged, while
 * characters without a place in the code page and malformed UTF-8 must turn into question marks.
 * Expected bytes are spelled as hex escapes where the encoding itself is on trial.
 */
#include "core/cp1251.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Cp1251, LiteralIsEncodedAtCompileTime) {
    constexpr std::string_view text = "Ёж ёж Я"_cp;
    // Seven characters must give seven bytes; as UTF-8 the five Cyrillic letters would take two
    // each and the text twelve.
    static_assert(text.size() == 7);
    EXPECT_EQ(text, std::string_view("\xA8\xE6 \xB8\xE6 \xDF"));
}

TEST(Cp1251, EveryByteSurvivesARoundTripThroughUnicode) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
    EXPECT_EQ(Utf16ToCp1251(Cp1251ToUtf16(all)), all);
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // The literal is split because a hex escape takes in each hex digit that follows, so the b
    // would join \xAD.
    EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xAD"
                           "b"),
              "a?b");                     // a CJK character
    EXPECT_EQ(Utf8ToCp1251("\xFF"), "?"); // a byte that is no UTF-8
}

TEST(Cp1251, ForbiddenFormsOfUtf8BecomeQuestionMarksNotTheCharactersTheyWouldSpell) {
    const struct {
        const char* name;
        std::string_view utf8;
    } cases[] = {
        {"overlong line break", "a\xC0\x8D"
                                "b"},
        {"overlong slash in three bytes", "a\xE0\x80\xAF"
                                          "b"},
        {"overlong in four bytes", "a\xF0\x80\x81\x81"
                                   "b"},
        {"surrogate", "a\xED\xA0\x80"
                      "b"},
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80"
                            "b"},
        {"a lead byte above F4", "a\xF8\x88\x80\x80"
                                 "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = Utf8ToCp1251(c.utf8);
        EXPECT_EQ(out.front(), 'a');
        EXPECT_EQ(out.back(), 'b');
        // These are what careless decoding would yield: C0 8D spells 0D, a carriage return; E0 80
        // AF spells 2F, a slash; F0 80 81 81 spells 41, the letter A.
        EXPECT_EQ(out.find_first_of("\r/A"), std::string::npos) << out;
        EXPECT_NE(out.find('?'), std::string::npos) << out;
    }
}

TEST(Cp1251, CaseIsFoldedForLatinAndCyrillicLetters) {
    struct Case {
        std::string_view a, b;
        bool equal;
    } cases[] = {
        {"MenuPath", "MENUPATH", true},
        {"Пункт", "пУНКТ", true},
        {"Ёлка", "ёЛКА", true},
        {"Їжак Ґ Є І Ў", "їжак ґ є і ў", true},
        {"Ђ Љ Њ Ћ Џ Ѓ Ќ Ј Ѕ", "ђ љ њ ћ џ ѓ ќ ј ѕ", true},
        {"е", "ё", false},
        {"name", "names", false},
    };
    for (const auto& c : cases) {
        const std::string a = Utf8ToCp1251(c.a), b = Utf8ToCp1251(c.b);
        EXPECT_EQ(EqualsIgnoreCase(a, b), c.equal) << c.a << " / " << c.b;
    }
}

} // namespace
} // namespace kv
