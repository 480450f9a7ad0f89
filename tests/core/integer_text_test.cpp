/*
 * Fixes the rules by which text becomes a signed 32-bit integer, in decimal or in hexadecimal
 * after 0x or $. StrToInt skips blanks before the number and throws ConvertError for a malformed
 * text, while ParseInteger takes no blanks and returns nullopt instead of throwing.
 */
#include "core/integer_text.h"

#include "core/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

TEST(StrToInt, ConvertsWholeNumbersWithBlanksBeforeThem) {
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"0", 0},
        {"10", 10},
        {"-10", -10},
        {"+10", 10},
        {"   10", 10},
        {" -3", -3},
        {"0x1A", 26},
        {"0X1a", 26},
        {"$1a", 26},
        {"  $10", 16},
        {" 0x10", 16},
        {"$FFFFFFFF", -1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"000123", 123},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(StrToInt, RejectsEverythingElseNamingTheWholeText) {
    // Blanks may stand only before the sign or prefix, so "- 1" and "$ 1" fail.
    for (const char* text :
         {"",   " ", "10 ",  "1 0", "abc", "12abc",      "1.0",         "--1",        "+-1", "+",
          "0x", "$", "0x 1", "$ 1", "- 1", "2147483648", "-2147483649", "$100000000", "1e3", "ten"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const ConvertError& e) {
            // The message quotes the text as it was passed, blanks included: for "10 " it begins
            // with '10 ' and not '10'.
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(ParseInteger, AllowsNoBlanksAtAll) {
    EXPECT_EQ(ParseInteger("42"), 42);
    EXPECT_EQ(ParseInteger(" 42"), std::nullopt);
    EXPECT_EQ(ParseInteger("42 "), std::nullopt);
    EXPECT_EQ(ParseInteger(""), std::nullopt);
}

} // namespace
} // namespace kv
