/*
 * Checks the expansion of %NAME% references and the text replacement under it, both by tables of
 * worked cases and by comparison with a plain model of the same steps. A round takes the first
 * pair of percent signs, asks for the name between them and replaces that reference throughout the
 * text; the next round starts on the result. Environment supplies the values and records the
 * questions, so most tests check the order of the rounds along with the text. The later tests
 * cover the greatest length, the bound on work, and steps that would go on for ever.
 */
#include "core/expand.h"

#include "core/cp1251.h"
#include "tests/common/plain_expansion.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kv {
namespace {

// An environment of a few variables that notes every name it is asked for.
struct Environment {
    std::map<std::string, std::string> variables;
    // Kept in the order of the questions and with repeats, so a name that is looked up twice shows
    // up twice.
    std::vector<std::string> asked;
    // The function returned refers to this object, so the Environment has to outlive its use and
    // must not be moved meanwhile.
    EnvLookup lookup() {
        return [this](const std::string& name) {
            asked.push_back(name);
            const auto it = variables.find(name);
            // An unset variable gives an empty text, the same as a variable set to nothing, so the
            // expansion cannot tell the two apart.
            return it == variables.end() ? std::string() : it->second;
        };
    }
};

// Signs pair from the left, whatever was meant: in "50% of %TEMP%" the first name is " of ", which
// has no value, so "50TEMP%" is left. Values are put in before the next pair is sought: with A =
// "1%", "%A%%B%" becomes "1%%B%", the empty name between the adjacent signs vanishes without a
// question, and "1B%" remains with B not asked for.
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
        {"Cyrillic names and values",
         std::string("%ПАПКА%\\файл.txt"_cp),
         {{std::string("ПАПКА"_cp), std::string("C:\\Мои документы"_cp)}},
         std::string("C:\\Мои документы\\файл.txt"_cp),
         {std::string("ПАПКА"_cp)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Environment env{c.variables, {}};
        EXPECT_EQ(ExpandEnvVars(c.text, env.lookup()), c.expanded);
        EXPECT_EQ(env.asked, c.asked);
    }
}

// A replacement can form a new occurrence with the text before it, and that one is replaced as
// well. "aab" with ab changed to ba goes to "aba" and then to "baa", and "aabb" with ab removed
// goes to "ab" and then to nothing. A single pass from left to right would stop too early.
TEST(ReplaceAll, SearchesAgainFromTheBeginningAfterEachReplacement) {
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* result;
    } cases[] = {
        {"%A%A%", "%A%", "%", "%"}, {"aXbXc", "X", "YY", "aYYbYYc"},
        {"aaa", "aa", "b", "ba"},   {"aabb", "ab", "", ""},
        {"xaab", "ab", "b", "xb"},  {"aab", "ab", "ba", "baa"},
        {"abc", "abcd", "", "abc"}, {"%path%", "%PATH%", "x", "%path%"}, // letter case counts
        {"text", "", "x", "text"},                                       // an empty text is never found
        {"", "a", "b", ""},         {"abab", "ab", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.oldText, c.newText), c.result)
            << c.text << " / " << c.oldText << " / " << c.newText;
    // Each replacement takes one sign away: 30,000 of them, and then none is left to find.
    EXPECT_EQ(ReplaceAll(std::string(30001, '%'), "%%", "%"), "%");
}

// The length is between 0 and maxLength inclusive. A character repeated in the alphabet comes up
// more often, which is how callers get many percent signs.
std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t maxLength) {
    // The standard fixes the numbers of std::mt19937 for a seed but not those of its
    // distributions, so plain remainders keep the inputs the same with any library.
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
            // A name stays unset with a chance of one in four, so references without a value occur
            // as well. "A", "B" and "AB" are made of letters of the alphabet, which lets a
            // replacement that removes signs join two names into a third.
            for (const char* name : {"A", "B", "AB", "x", " "})
                if (random() % 4 != 0)
                    variables[name] = RandomText(random, "%%ABx ", shape.longestValue);
            const std::string text = RandomText(random, "%%%ABx ", shape.longestText);
            // The model gets an Environment of its own, so that its questions can be compared with
            // those of the real expansion further down.
            Environment plain{variables, {}};
            test::PlainBudget budget{300, ExpansionBound::kMaxLength, 1};
            const auto described = test::PlainExpansion(text, plain.lookup(), budget);
            // Some random values refer to themselves and have no final text, so there is nothing
            // to compare when the model gives no result within its budget.
            if (!described)
                continue;
            // Counted so that the check after the loop can tell a real run from one in which
            // nearly all the inputs were skipped.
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
        // An empty text is not found anywhere, so such a case would test nothing; a single letter
        // takes its place.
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

// Guards against a work limit so tight that it cuts ordinary long inputs short. Two extremes are
// tried: many rounds with one replacement each, and one round with many replacements.
TEST(ExpandEnvVars, OrdinaryLongInputsAreExpandedWhole) {
    // Many references, each in a round of its own.
    std::string text;
    std::string expected;
    std::map<std::string, std::string> variables;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "V" + std::to_string(i);
        // The closing sign is part of what is replaced, so the round for V1 does not touch %V10%.
        text += "%" + name + "%";
        variables[name] = std::to_string(i) + ";";
        expected += std::to_string(i) + ";";
    }
    Environment env{variables, {}};
    EXPECT_EQ(ExpandEnvVars(text, env.lookup()), expected);
    // One question for each of the 1,000 names. The repeated reference below needs just one for
    // its 10,000 places.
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

// Names that differ, of `letters` letters each: aa, ba, ca, ... for the i-th.
std::string Name(int i, int letters) {
    std::string name;
    // Writes i in base 26 with the lowest digit first: for two letters, 1 gives "ba", 26 gives
    // "ab" and 27 gives "bb". Names repeat once i reaches 26 to the power of letters, so three
    // letters are enough for 17,576 of them.
    for (int k = 0; k < letters; ++k, i /= 26)
        name += static_cast<char>('a' + i % 26);
    return name;
}

// The command that showed the fault: each round read the whole rest of the text again, and a
// budget of characters read ran out long before the rounds did.
TEST(ExpandEnvVars, ExpandsManyUnsetReferencesOfACommandWhole) {
    // The fixed start has 3 + 87 = 90 characters and each reference adds 6, a backslash, two signs
    // and three letters: 90 + 1,200 * 6 = 7,290, which is checked below.
    std::string command = "C:\\" + std::string(87, 'p');
    std::string expected = command;
    for (int i = 0; i < 1200; ++i) {
        command += "\\%" + Name(i, 3) + "%";
        // An unset reference vanishes but the backslash in front of it stays, so the result ends
        // in 1,200 backslashes.
        expected += "\\";
    }
    ASSERT_EQ(command.size(), 7290u);
    Environment env;
    EXPECT_EQ(ExpandEnvVars(command, env.lookup()), expected);
    EXPECT_EQ(env.asked.size(), 1200u);
}

// Texts of the greatest length and near it, compared with the plain steps followed to their end.
TEST(ExpandEnvVars, LongTextsGiveExactlyTheDescribedResult) {
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::string> variables;
        // 0 where any length will do.
        std::size_t expandedLength = 0;
        bool passesLimit = false;
    };
    // The references returned by emplace_back are valid until the vector grows again, so each one
    // is kept in a block of its own and is not used after the next case is added.
    std::vector<Case> cases;
    {
        Case& c = cases.emplace_back(Case{"many references with values", "", {}});
        for (int i = 0; i < 300; ++i)
            c.variables["V" + std::to_string(i)] = "dir" + std::to_string(i);
        // 7 and 300 have no common factor, so the references go through all 300 variables before
        // one comes again, and equal references lie far apart.
        for (int i = 0; i < 4000; ++i)
            c.text += "\\%V" + std::to_string(i * 7 % 300) + "%";
    }
    {
        // 7,233 references of one letter and 2,767 of two: 32,767 characters.
        Case& c = cases.emplace_back(Case{"10,000 references, none set", "", {}, 0});
        for (int i = 0; i < 10000; ++i)
            c.text += "%" + (i < 7233 ? Name(i % 26, 1) : Name(i, 2)) + "%";
    }
    {
        Case& c = cases.emplace_back(Case{"values that hold references", "", {}});
        // The values form a chain: C0 leads to C1 and so on up to C40, and each link leaves a
        // backslash behind. %C0% thus ends as "end" followed by 40 backslashes.
        for (int i = 0; i < 40; ++i)
            c.variables["C" + std::to_string(i)] = "%C" + std::to_string(i + 1) + "%\\";
        c.variables["C40"] = "end";
        for (int i = 0; i < 600; ++i)
            c.text += ";%C" + std::to_string(i % 41) + "%";
    }
    {
        // Lone signs join references; a sign between two names starts a reference of its own.
        Case& c = cases.emplace_back(Case{"values that hold lone signs", "", {}});
        for (int i = 0; i < 200; ++i)
            c.variables["P" + std::to_string(i)] = i % 2 == 0 ? "%" : "x%P" + std::to_string(i + 1) + "%y";
        for (int i = 0; i < 3000; ++i)
            c.text += " %P" + std::to_string(i * 13 % 200) + "% ";
    }
    {
        // More replacements than any budget of the rounds' could sensibly allow.
        Case& c = cases.emplace_back(Case{"18,006 replacements", "", {}});
        // Each of the six names takes one replacement, and its 6,000 signs then vanish in pairs in
        // 3,000 more: 6 * 3,001 = 18,006.
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
            c.variables[name] = std::string(6000, '%');
            c.text += std::string(".%") + name + "%";
        }
    }
    {
        // Each replacement hands an x to either neighbour, and a segment that gets two is replaced
        // in turn: from the middle the replacements spread both ways, 40,904 of them.
        std::string xs;
        for (int i = 0; i < 200; ++i)
            xs += "x%";
        cases.push_back({"a value that keeps the length", "%xx%" + xs + "xx%" + xs + "xx%" + xs, {{"xx", "x%%x"}}});
    }
    {
        // 767 letters and 1,000 values of 32 make 32,767, so the result just fits. The next case
        // has one letter more and has to pass the limit.
        const std::size_t expanded = ExpansionBound::kMaxLength;
        Case& c = cases.emplace_back(
            Case{"the greatest length exactly", std::string(767, 'x'), {{"A", std::string(32, 'a')}}, expanded});
        for (int i = 0; i < 1000; ++i)
            c.text += "%A%";
    }
    {
        Case& c = cases.emplace_back(
            Case{"one above the greatest length", std::string(768, 'x'), {{"A", std::string(32, 'a')}}, 0, true});
        for (int i = 0; i < 1000; ++i)
            c.text += "%A%";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Environment plain{c.variables, {}};
        // Large enough that the model follows these cases to their end, or to the limit of length,
        // and does not run out of steps.
        test::PlainBudget budget{1 << 30, ExpansionBound::kMaxLength};
        const auto described = test::PlainExpansion(c.text, plain.lookup(), budget);
        ASSERT_TRUE(described);
        EXPECT_EQ(described->tooLong, c.passesLimit);
        if (c.expandedLength != 0) {
            EXPECT_EQ(described->text.size(), c.expandedLength);
        }
        Environment env{c.variables, {}};
        // Holds for the case above the limit too: the expansion has to stop with the same text as
        // the model.
        EXPECT_EQ(ExpandEnvVars(c.text, env.lookup()), described->text);
        EXPECT_EQ(env.asked, plain.asked);
    }
    // A text longer than the greatest length comes back as it is.
    const std::string longest(ExpansionBound::kMaxLength - 2, 'x');
    Environment none;
    EXPECT_EQ(ExpandEnvVars(longest + "%%", none.lookup()), longest);
    EXPECT_EQ(ExpandEnvVars(longest + "%%%", none.lookup()), longest + "%%%");
}

// Where A0 and B0 are "%" and both Aj and Bj are "%A(j-1)%B(j-1)%", %AK% takes 2^(K+1) - 1 rounds of
// one replacement each, and the text stays short and never comes back: for K = 40 they would take
// days. The expansion stops where its work runs out, with the text the steps leave there.
std::map<std::string, std::string> DoublingRounds(int levels, const std::string& prefix) {
    // For one level, %A1% becomes "%A0%B0%". Replacing A0 by a sign gives "%B0%", and replacing B0
    // gives "%", which is 3 rounds, or 2^2 - 1. The sign that A0 leaves is what opens the
    // reference to B0, so the second half cannot start before the first is finished.
    std::map<std::string, std::string> variables = {{prefix + "A0", "%"}, {prefix + "B0", "%"}};
    for (int j = 1; j <= levels; ++j) {
        const std::string below = std::to_string(j - 1);
        const std::string value = "%" + prefix + "A" + below + "%" + prefix + "B" + below + "%";
        variables[prefix + "A" + std::to_string(j)] = value;
        variables[prefix + "B" + std::to_string(j)] = value;
    }
    return variables;
}

TEST(ExpandEnvVars, BoundsTheWorkOfStepsThatEndOnlyAfterDays) {
    struct Case {
        const char* name;
        int levels;
        // Long names make each round read more, which the work counts too.
        std::string prefix;
    } cases[] = {
        {"short names", 40, ""},
        {"names of 500 characters", 30, std::string(500, 'n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<std::string, std::string> variables = DoublingRounds(c.levels, c.prefix);
        const std::string text = "%" + c.prefix + "A" + std::to_string(c.levels) + "%";
        Environment plain{variables, {}};
        // The model gets the same bounds on work, length and characters per unit of work as the
        // expansion, so both must stop in the same round. A change in how the expansion counts its
        // work has to be made in the model as well.
        test::PlainBudget budget{static_cast<int>(ExpansionBound::kMaxWork), ExpansionBound::kMaxLength, 0,
                                 ExpansionBound::kCharactersPerWork, true};
        const auto described = test::PlainExpansion(text, plain.lookup(), budget);
        ASSERT_TRUE(described);
        // Makes sure that the model stopped because its budget ran out; a case that ended by
        // itself would not test the bound.
        EXPECT_TRUE(described->spent);
        Environment env{variables, {}};
        EXPECT_EQ(ExpandEnvVars(text, env.lookup()), described->text);
        EXPECT_EQ(env.asked, plain.asked);
    }
}

bool AllOf(std::string_view text, char c) {
    // True for an empty text as well, so callers that need at least one character check the size
    // themselves.
    return text.find_first_not_of(c) == std::string_view::npos;
}

TEST(ExpandEnvVars, EndsWhereTheStepsWouldGoOnForEver) {
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::string> variables;
        // A check of the form and not of one exact text, because these steps have no last round
        // and the test leaves open where the expansion stops. For a ring of references any text
        // that a whole round can leave is accepted.
        std::function<bool(std::string_view)> standsAsStepsLeftIt;
    } cases[] = {
        {"a value holding its own reference", "%A%", {{"A", "%A%"}}, [](std::string_view t) { return t == "%A%"; }},
        {"... among other text",
         "x%A%y%B%",
         {{"A", "%A%"}, {"B", "b"}},
         [](std::string_view t) { return t == "x%A%y%B%"; }},
        {"two variables referring to each other",
         "%A%",
         {{"A", "%B%"}, {"B", "%A%"}},
         [](std::string_view t) { return t == "%A%" || t == "%B%"; }},
        {"three in a ring after other rounds",
         "x%U%%A%;%B%",
         {{"A", "%B%"}, {"B", "%C%"}, {"C", "%A%"}},
         [](std::string_view t) { return t == "x%A%;%A%" || t == "x%B%;%B%" || t == "x%C%;%C%"; }},
        {"a value that grows around its reference",
         "%A%",
         {{"A", "x%A%"}},
         [](std::string_view t) {
             // Each round puts one more x in front: "%A%", "x%A%", "xx%A%". A size above 3
             // requires that at least one round was done.
             return t.size() > 3 && t.substr(t.size() - 3) == "%A%" && AllOf(t.substr(0, t.size() - 3), 'x');
         }},
        {"a value that doubles",
         "%A%",
         {{"A", "%A%%A%"}},
         [](std::string_view t) {
             // The text must consist of whole references. A cut in the middle of one leaves a
             // shorter last piece, which differs from "%A%" and fails.
             for (std::size_t i = 0; i < t.size(); i += 3)
                 if (t.substr(i, 3) != "%A%")
                     return false;
             return t.size() > 3;
         }},
        {"two values growing through each other",
         "%A%",
         {{"A", "%B%" + std::string(100, 'y')}, {"B", "%A%y"}},
         [](std::string_view t) {
             // The first round gives "%B%" and 100 letters, 103 characters in all, and the second
             // gives 104. More than 103 therefore means that the expansion went through both
             // variables.
             return t.size() > 103 && (t.substr(0, 3) == "%A%" || t.substr(0, 3) == "%B%") && AllOf(t.substr(3), 'y');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Environment env{c.variables, {}};
        const std::string expanded = ExpandEnvVars(c.text, env.lookup());
        EXPECT_LE(expanded.size(), ExpansionBound::kMaxLength);
        // Prints just the beginning on failure, as the text may be as long as the limit allows.
        EXPECT_TRUE(c.standsAsStepsLeftIt(expanded)) << expanded.substr(0, 60);
    }
    // ReplaceAll alone is bounded too.
    const std::string grown = ReplaceAll("a", "a", "aa");
    // Each replacement of a by aa leaves another a to find, so nothing but the bound ends this.
    // The text must have grown, stay within the greatest length and hold no other character.
    EXPECT_LE(grown.size(), ExpansionBound::kMaxLength);
    EXPECT_GT(grown.size(), 1u);
    EXPECT_TRUE(AllOf(grown, 'a'));
    // A replacement by the same text changes nothing however often it is repeated, so the call has
    // to return that text.
    EXPECT_EQ(ReplaceAll("%A%", "%A%", "%A%"), "%A%");
}

} // namespace
} // namespace kv
