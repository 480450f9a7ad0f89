#pragma once
// Matchers that print what the programs showed or wrote as readable text when a test fails: the
// windows speak UTF-16, the files Windows-1251, the test's output is UTF-8.

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace e2e {

// A window text equal to the Windows-1251 text.
class ReadsMatcher {
public:
    using is_gtest_matcher = void;
    explicit ReadsMatcher(std::string_view expected);
    bool MatchAndExplain(const std::wstring& seen, std::ostream* os) const;
    void DescribeTo(std::ostream* os) const;
    void DescribeNegationTo(std::ostream* os) const;

private:
    std::string expected_;
};

inline ReadsMatcher Reads(std::string_view cp1251) {
    return ReadsMatcher(cp1251);
}

// A file that exists and holds exactly these bytes (Windows-1251 text).
class HoldsMatcher {
public:
    using is_gtest_matcher = void;
    explicit HoldsMatcher(std::string_view expected) : expected_(expected) {}
    bool MatchAndExplain(const std::optional<std::string>& content, std::ostream* os) const;
    void DescribeTo(std::ostream* os) const;
    void DescribeNegationTo(std::ostream* os) const;

private:
    std::string expected_;
};

inline HoldsMatcher Holds(std::string_view cp1251) {
    return HoldsMatcher(cp1251);
}

// Windows-1251 text as UTF-8 between quotation marks, with line ends and other control
// characters spelled out.
std::string Printable(std::string_view cp1251);

} // namespace e2e
