/*
 * Checks how text is cut into lines, put together again and trimmed. SplitLines and ForEachLine
 * accept the same line ends but differ at a zero character: the first stops there, the second
 * keeps it as part of the line.
 */
#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

using Lines = std::vector<std::string>;

// A line end closes a line and does not open another, so "a\r\n" is one line. In "a\r\r\nb" the
// lone CR closes "a" and the CR LF closes an empty line.
TEST(SplitLines, EndsLinesAtCrLfLoneCrAndLoneLf) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // LF then CR are two line ends
        {"a\r\r\nb", {"a", "", "b"}},
        {" a \t\r\n", {" a \t"}},        // lines keep their blanks
        {"a\r\nb\0c\r\nd"s, {"a", "b"}}, // a list file's text ends at a zero character
        {"\0a\r\n"s, {}},
        {"a\r\n\0"s, {"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << "text of " << c.text.size() << " characters: " << c.text;
}

TEST(ForEachLine, ReadsTheWholeTextZeroCharactersIncluded) {
    using namespace std::string_literals;
    // The s suffix keeps the zero characters; a plain literal would be cut at the first one when
    // it becomes a std::string.
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"a\r\nb\0c\r\nd"s, {"a", "b\0c"s, "d"}},
        {"\0a\r\n"s, {"\0a"s}},
        {"a\r\n\0"s, {"a", "\0"s}},
        {"\0\r\n\0\n"s, {"\0"s, "\0"s}},
    };
    for (const auto& c : cases) {
        Lines lines;
        ForEachLine(c.text, [&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(lines, c.lines) << "text of " << c.text.size() << " characters";
    }
}

TEST(JoinLines, EndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLines({}), "");
    EXPECT_EQ(JoinLines({""}), "\r\n");
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    const Lines lines{"0", "Tools", "", "", "", "1", " x y "};
    // Empty lines and outer blanks must survive the round trip.
    EXPECT_EQ(SplitLines(JoinLines(lines)), lines);
}

TEST(Strip, DropsBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(Strip(" \t\r\n\x01 a b \x1f\x02 "), "a b");
    EXPECT_EQ(Strip(" \t "), "");
    EXPECT_EQ(Strip(""), "");
    EXPECT_EQ(Strip("\xC0\xFF"), "\xC0\xFF"); // letters of the code page are no blanks
}

} // namespace
} // namespace kv
