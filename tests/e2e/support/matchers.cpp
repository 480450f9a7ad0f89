/*
 * Compares window texts and file contents with expected Windows-1251 text, and words the outcome
 * for a failed test. Both matchers pass their texts through Printable, so differences in line ends
 * or control characters show in the message.
 */
#include "support/matchers.h"

#include <cstdio>

#include "driver/wide_text.h"

namespace e2e {

std::string Printable(std::string_view cp1251) {
    std::string spelled = "\"";
    for (char c : cp1251) {
        // Cyrillic letters lie above 0x7F and would be negative as signed char, thus taken for
        // control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            spelled += "\\r";
        else if (c == '\n')
            spelled += "\\n";
        else if (c == '"' || c == '\\')
            spelled += std::string("\\") + c;
        else if (byte < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            spelled += code;
        } else
            spelled += kv::Cp1251ToUtf8(std::string_view(&c, 1));
    }
    return spelled + "\"";
}

ReadsMatcher::ReadsMatcher(std::string_view expected) : expected_(expected) {}

bool ReadsMatcher::MatchAndExplain(const std::wstring& seen, std::ostream* os) const {
    const std::string text = Cp1251(seen);
    if (os)
        *os << "which reads " << Printable(text);
    // The way back to UTF-16 must give the same text, so a character that Windows-1251 cannot hold
    // fails the match instead of passing as its substitute.
    return Wide(text) == seen && text == expected_;
}

void ReadsMatcher::DescribeTo(std::ostream* os) const {
    *os << "reads " << Printable(expected_);
}

void ReadsMatcher::DescribeNegationTo(std::ostream* os) const {
    *os << "does not read " << Printable(expected_);
}

bool HoldsMatcher::MatchAndExplain(const std::optional<std::string>& content, std::ostream* os) const {
    // An unreadable file never matches, so the negated matcher accepts it.
    if (!content) {
        if (os)
            *os << "which cannot be read";
        return false;
    }
    if (os)
        *os << "which holds " << Printable(*content);
    return *content == expected_;
}

void HoldsMatcher::DescribeTo(std::ostream* os) const {
    *os << "is a file that holds " << Printable(expected_);
}

void HoldsMatcher::DescribeNegationTo(std::ostream* os) const {
    *os << "is no file that holds " << Printable(expected_);
}

} // namespace e2e
