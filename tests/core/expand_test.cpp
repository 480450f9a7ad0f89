#include "core/expand.h"

#include "core/cp1251.h"
#include "tests/common/plain_expansion.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <functional>
#include <string>
#include <vector>

namespace kv {
namespace {

// An environment of a few variables that notes every name it is asked for.
struct Environment {
    std::map<std::string, std::string> variables;
    std::vector<std::string> asked;
    EnvLookup lookup() {
        return [this](const std::string& name) {
            asked.push_back(name);
            const auto it = variables.find(name);
            return it == variables.end() ? std::string() : it->second;
        };
    }
};

TEST(ExpandEnvVars, ExpandsReferencesRoundByRound) {
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::string> variables;
        std::string expanded;
        std::vector<std::string> asked;
    } cases[] = {
        {"empty text", "", {}, "", {}},
        {"no percent sign", "C:\\Windows\\notepad.exe", {}, "C:\\Windows\\notepad.exe", {}},
        {"one reference", "%WINDIR%\\notepad.exe", {{"WINDIR", "C:\\Windows"}}, "C:\\Windows\\notepad.exe", {"WINDIR"}},
        {"the same reference twice in one round", "%A%;%A%", {{"A", "x"}}, "x;x", {"A"}},
        {"two references in two rounds", "%A%\\%B%", {{"A", "a"}, {"B", "b"}}, "a\\b", {"A", "B"}},
        {"unset variable vanishes", "%NOSUCHVAR%\\x", {}, "\\x", {"NOSUCHVAR"}},
        {"lone percent sign", "50%", {{"TEMP", "T"}}, "50%", {}},
        {"the first two signs pair up", "50% of %TEMP%", {{"TEMP", "T"}}, "50TEMP%", {" of "}},
        {"adjacent signs: the empty name has no value", "a%%b", {{"", "never"}}, "ab", {}},
        {"three signs", "%%%", {}, "%", {}},
        {"names differ in letter case", "%Path%;%PATH%", {{"Path", "p"}, {"PATH", "P"}}, "p;P", {"Path", "PATH"}},
        {"a value with a reference is expanded next", "%A%", {{"A", "%B%\\x"}, {"B", "C:"}}, "C:\\x", {"A", "B"}},
        {"a replacement that forms the reference again", "%A%A%", {{"A", "%"}}, "%", {"A"}},
        {"a sign left over at the end", "%A%%", {{"A", "x"}}, "x%", {"A"}},
        {"text after a lone sign stays", "x%A%y%B", {{"A", ""}, {"B", "b"}}, "xy%B", {"A"}},
        {"a name with blanks", "%a b%!", {{"a b", "ok"}}, "ok!", {"a b"}},
        {"a value that brings a lone sign", "%A%%B%", {{"A", "1%"}, {"B", "2"}}, "1B%", {"A"}},
        {"Cyrillic names and values", std::string("%ПАПКА%\\файл.txt"_cp),
         {{std::string("ПАПКА"_cp), std::string("C:\\Мои документы"_cp)}},
         std::string("C:\\Мои документы\\файл.txt"_cp), {std::string("ПАПКА"_cp)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Environment env{c.variables, {}};
        EXPECT_EQ(ExpandEnvVars(c.text, env.lookup()), c.expanded);
        EXPECT_EQ(env.asked, c.asked);
    }
}

TEST(ReplaceAll, SearchesAgainFromTheBeginningAfterEachReplacement) {
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* result;
    } cases[] = {
        {"%A%A%", "%A%", "%", "%"},
        {"aXbXc", "X", "YY", "aYYbYYc"},
        {"aaa", "aa", "b", "ba"},
        {"aabb", "ab", "", ""},
        {"xaab", "ab", "b", "xb"},
        {"aab", "ab", "ba", "baa"},
        {"abc", "abcd", "", "abc"},
        {"%path%", "%PATH%", "x", "%path%"}, // letter case counts
        {"text", "", "x", "text"},            // an empty text is never found
        {"", "a", "b", ""},
        {"abab", "ab", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.oldText, c.newText), c.result)
            << c.text << " / " << c.oldText << " / " << c.newText;
}

std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t maxLength) {
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

TEST(ExpandEnvVars, GivesExactlyTheDescribedResultWheneverTheStepsEnd) {
    struct Shape {
        const char* name;
        unsigned seed;
        int inputs;
        std::size_t longestText;
        std::size_t longestValue;
    } shapes[] = {
        {"short texts", 20240607, 4000, 10, 4},
        // Many occurrences of a name in one round, values that put signs in between, names that
        // replacements join together.
        {"long texts", 5, 400, 300, 12},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::mt19937 random(shape.seed);
        int compared = 0;
        for (int round = 0; round < shape.inputs; ++round) {
            std::map<std::string, std::string> variables;
            for (const char* name : {"A", "B", "AB", "x", " "})
                if (random() % 4 != 0)
                    variables[name] = RandomText(random, "%%ABx ", shape.longestValue);
            const std::string text = RandomText(random, "%%%ABx ", shape.longestText);
            Environment plain{variables, {}};
            test::PlainBudget budget{300, ExpansionBound::kMaxLength, 1};
            const auto described = test::PlainExpansion(text, plain.lookup(), budget);
            if (!described)
                continue;
            ++compared;
            Environment env{variables, {}};
            ASSERT_EQ(ExpandEnvVars(text, env.lookup()), described->text) << "text '" << text << "'";
            ASSERT_EQ(env.asked, plain.asked) << "text '" << text << "'";
        }
        EXPECT_GT(compared, shape.inputs / 2); // most of the inputs end by themselves
    }
}

TEST(ReplaceAll, GivesExactlyTheDescribedResultWheneverTheStepsEnd) {
    std::mt19937 random(77);
    int compared = 0;
    for (int round = 0; round < 8000; ++round) {
        const std::string text = RandomText(random, "ab%", 12);
        std::string oldText = RandomText(random, "ab%", 3);
        if (oldText.empty())
            oldText = "a";
        const std::string newText = RandomText(random, "ab%", 4);
        test::PlainBudget budget{500, ExpansionBound::kMaxLength};
        const auto described = test::PlainReplaceAll(text, oldText, newText, budget);
        if (!described)
            continue;
        ++compared;
        ASSERT_EQ(ReplaceAll(text, oldText, newText), described->text) << text << " / " << oldText << " / " << newText;
    }
    EXPECT_GT(compared, 4000);
}

TEST(ExpandEnvVars, OrdinaryLongInputsAreExpandedWhole) {
    // Many references, each in a round of its own.
    std::string text;
    std::string expected;
    std::map<std::string, std::string> variables;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "V" + std::to_string(i);
        text += "%" + name + "%";
        variables[name] = std::to_string(i) + ";";
        expected += std::to_string(i) + ";";
    }
    Environment env{variables, {}};
    EXPECT_EQ(ExpandEnvVars(text, env.lookup()), expected);
    EXPECT_EQ(env.asked.size(), 1000u);
    // One reference very often, in a single round.
    std::string many;
    for (int i = 0; i < 10000; ++i)
        many += "%A%";
    Environment one{{{"A", "ab"}}, {}};
    std::string abs;
    for (int i = 0; i < 10000; ++i)
        abs += "ab";
    EXPECT_EQ(ExpandEnvVars(many, one.lookup()), abs);
    EXPECT_EQ(one.asked.size(), 1u);
}

bool AllOf(std::string_view text, char c) { return text.find_first_not_of(c) == std::string_view::npos; }

TEST(ExpandEnvVars, EndsWhereTheStepsWouldGoOnForEver) {
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::string> variables;
        std::function<bool(std::string_view)> standsAsStepsLeftIt;
    } cases[] = {
        {"a value holding its own reference", "%A%", {{"A", "%A%"}}, [](std::string_view t) { return t == "%A%"; }},
        {"... among other text", "x%A%y%B%", {{"A", "%A%"}, {"B", "b"}},
         [](std::string_view t) { return t == "x%A%y%B%"; }},
        {"two variables referring to each other", "%A%", {{"A", "%B%"}, {"B", "%A%"}},
         [](std::string_view t) { return t == "%A%" || t == "%B%"; }},
        {"a value that grows around its reference", "%A%", {{"A", "x%A%"}},
         [](std::string_view t) {
             return t.size() > 3 && t.substr(t.size() - 3) == "%A%" && AllOf(t.substr(0, t.size() - 3), 'x');
         }},
        {"a value that doubles", "%A%", {{"A", "%A%%A%"}},
         [](std::string_view t) {
             for (std::size_t i = 0; i < t.size(); i += 3)
                 if (t.substr(i, 3) != "%A%")
                     return false;
             return t.size() > 3;
         }},
        {"two values growing through each other", "%A%", {{"A", "%B%" + std::string(100, 'y')}, {"B", "%A%y"}},
         [](std::string_view t) {
             return t.size() > 103 && (t.substr(0, 3) == "%A%" || t.substr(0, 3) == "%B%") && AllOf(t.substr(3), 'y');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Environment env{c.variables, {}};
        const std::string expanded = ExpandEnvVars(c.text, env.lookup());
        EXPECT_LE(expanded.size(), ExpansionBound::kMaxLength);
        EXPECT_TRUE(c.standsAsStepsLeftIt(expanded)) << expanded.substr(0, 60);
    }
    // ReplaceAll alone is bounded too.
    const std::string grown = ReplaceAll("a", "a", "aa");
    EXPECT_LE(grown.size(), ExpansionBound::kMaxLength);
    EXPECT_GT(grown.size(), 1u);
    EXPECT_TRUE(AllOf(grown, 'a'));
    EXPECT_EQ(ReplaceAll("%A%", "%A%", "%A%"), "%A%");
}

} // namespace
} // namespace kv
