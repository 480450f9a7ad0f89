/*
 * Checks how a condition text becomes a tree, how a wildcard pattern matches a name, and how a
 * condition is decided for a faked user and computer. Cyrillic literals are UTF-8 and pass through
 * Cp to Windows-1251 before they reach the code under test, so lengths and positions there count
 * one byte per letter. The parser tests flatten the tree with Shape and compare strings. The
 * evaluation tests start from Accountant, change what a case needs, and compare the verdict, the
 * part that decided and what it found; two of them also look at which facts the identity was asked
 * for.
 */
#include "core/condition.h"
#include "core/condition_parser.h"
#include "core/cp1251.h"
#include "core/wildcard.h"
#include "tests/common/fake_identity.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

using test::FakeIdentity;

// A Cyrillic letter takes two bytes in UTF-8 and one in Windows-1251, so offsets expected by the
// tests hold after this conversion and not before it. ASCII is the same in both, which is why some
// tests pass plain ASCII texts directly.
std::string Cp(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

// The expression as the tests read it: or(…), and(…), not(…) and the terms as kind[value].
std::string Shape(const ConditionNode& node) {
    using Kind = ConditionTerm::Kind;
    // Writes the operands in tree order by calling Shape on them again, with a comma before each
    // operand but the first. An and of two groups gives "and(group[А],group[Б])".
    auto list = [&](const char* op) {
        std::string text = std::string(op) + "(";
        for (std::size_t i = 0; i < node.operands.size(); ++i)
            text += (i ? "," : "") + Shape(node.operands[i]);
        return text + ")";
    };
    // An operator node returns from here and its term is not looked at. A Term node leaves the
    // switch and is written by the second one below.
    switch (node.op) {
    case ConditionNode::Op::Not:
        return list("not");
    case ConditionNode::Op::And:
        return list("and");
    case ConditionNode::Op::Or:
        return list("or");
    case ConditionNode::Op::Term:
        break;
    }
    const ConditionTerm& t = node.term;
    switch (t.kind) {
    case Kind::UserName:
        return "user[" + t.value + "]";
    case Kind::UserGroup:
        return "group[" + t.value + "]";
    case Kind::ComputerName:
        return "computer[" + t.value + "]";
    case Kind::ComputerGroup:
        return "computerGroup[" + t.value + "]";
    case Kind::UserUnit:
        return "userOu[" + t.value + "]";
    case Kind::ComputerUnit:
        return "computerOu[" + t.value + "]";
    case Kind::Site:
        return "site[" + t.value + "]";
    // The number is the place of the release in the order 7, 8, 8.1, 10, 11, counted from 1, and
    // not its name: "windows 8.1" gives windows[3], and "windows 10+" gives windows[4+].
    case Kind::WindowsRelease:
        return "windows[" + std::to_string(t.release) + (t.orNewer ? "+" : "") + "]";
    case Kind::WindowsServer:
        return "server";
    case Kind::WindowsWorkstation:
        return "workstation";
    case Kind::Is64Bit:
        return "64bit";
    case Kind::RemoteSession:
        return "remote";
    // The address is one 32-bit number with its first octet in the highest byte.
    case Kind::Network: {
        std::string text = "network[";
        // Shifts of 24, 16, 8 and 0 take the octets from left to right: 0x0A010000 gives 10, 1, 0,
        // 0. The last shift is 0, which also leaves out the dot after the last octet.
        for (int shift = 24; shift >= 0; shift -= 8)
            text += std::to_string((t.network >> shift) & 0xFF) + (shift ? "." : "");
        return text + "/" + std::to_string(t.prefixLength) + "]";
    }
    // anyValue keeps apart two conditions that both have an empty value: "переменная ROLE" asks
    // whether the variable is set and gives env[ROLE], while ROLE="" compares with an empty text
    // and gives env[ROLE=].
    case Kind::Environment:
        return "env[" + t.variable + (t.anyValue ? "" : "=" + t.value) + "]";
    }
    // Reached when the kind matches none of the cases. The mark equals no expected shape, so a
    // kind added without a case here fails its comparison.
    return "?";
}

TEST(ParseCondition, ReadsEveryKindOfTermInBothLanguagesWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* shape;
    } cases[] = {
        {"пользователь kassir*", "user[kassir*]"},
        {"USER \"Иванов И.И.\"", "user[Иванов И.И.]"},
        {"группа Бухгалтерия", "group[Бухгалтерия]"},
        {"Group \"CORP\\Domain Users\"", "group[CORP\\Domain Users]"},
        {"группа «Отдел кадров»", "group[Отдел кадров]"},
        {"компьютер \"KASSA-*\"", "computer[KASSA-*]"},
        {"computer pc-??", "computer[pc-??]"},
        {"группа компьютера Кассы", "computerGroup[Кассы]"},
        {"computer group Tills", "computerGroup[Tills]"},
        {"подразделение пользователя Бухгалтерия", "userOu[Бухгалтерия]"},
        {"OU пользователя \"OU=Бухгалтерия,DC=corp,DC=local\"", "userOu[OU=Бухгалтерия,DC=corp,DC=local]"},
        {"user ou Accounts", "userOu[Accounts]"},
        {"Подразделение КОМПЬЮТЕРА Кассы", "computerOu[Кассы]"},
        {"computer ou Tills", "computerOu[Tills]"},
        {"сайт Москва", "site[Москва]"},
        {"site \"Branch *\"", "site[Branch *]"},
        {"windows 7", "windows[1]"},
        {"Windows 8", "windows[2]"},
        {"windows 8.1", "windows[3]"},
        {"windows 10", "windows[4]"},
        {"WINDOWS 11", "windows[5]"},
        {"windows 10+", "windows[4+]"},
        {"windows сервер", "server"},
        {"windows Server", "server"},
        {"windows рабочая станция", "workstation"},
        {"windows workstation", "workstation"},
        {"64бит", "64bit"},
        {"64-БИТ", "64bit"},
        {"x64", "64bit"},
        {"64-bit", "64bit"},
        {"удалённый сеанс", "remote"},
        {"Удаленный Сеанс", "remote"},
        {"remote", "remote"},
        {"remote session", "remote"},
        {"сеть 10.1.0.0/16", "network[10.1.0.0/16]"},
        {"network 192.168.7.15/24", "network[192.168.7.0/24]"},
        {"сеть 10.2.3.4", "network[10.2.3.4/32]"},
        {"сеть 0.0.0.0/0", "network[0.0.0.0/0]"},
        {"переменная USERDOMAIN=CORP", "env[USERDOMAIN=CORP]"},
        {"env ROLE = \"kassa *\"", "env[ROLE=kassa *]"},
        {"переменная ROLE", "env[ROLE]"},
        {"переменная ROLE=\"\"", "env[ROLE=]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedCondition parsed = ParseCondition(Cp(c.text));
        // On a parse error the test ends here with the parser's reason in the message, since the
        // root would have nothing useful to compare.
        ASSERT_FALSE(parsed.error) << Cp1251ToUtf8(parsed.error->reason);
        EXPECT_EQ(Shape(parsed.root), Cp(c.shape));
        // The root must span the whole text, from offset 0 to one past its last byte. The length
        // is taken after conversion: "64бит" ends at 5, while its UTF-8 literal has 8 bytes.
        EXPECT_EQ(parsed.root.begin, 0u);
        EXPECT_EQ(parsed.root.end, Cp(c.text).size());
    }
}

// A run of the same operator makes one node with several operands, so three groups joined by И
// give and(a,b,c) and not a nested pair. Brackets leave no node of their own: ((64бит)) is just
// 64bit. Quoted "и" and "или" are values and not operators, and a bracket may touch the next word.
TEST(ParseCondition, BindsNotTighterThanAndAndAndTighterThanOr) {
    struct Case {
        const char* text;
        const char* shape;
    } cases[] = {
        {"группа А и группа Б или группа В", "or(and(group[А],group[Б]),group[В])"},
        {"группа А или группа Б и группа В", "or(group[А],and(group[Б],group[В]))"},
        {"не группа А и группа Б", "and(not(group[А]),group[Б])"},
        {"не (группа А и группа Б)", "not(and(group[А],group[Б]))"},
        {"группа А и (группа Б или группа В)", "and(group[А],or(group[Б],group[В]))"},
        {"группа А И группа Б И группа В", "and(group[А],group[Б],group[В])"},
        {"group A or group B OR group C", "or(group[A],group[B],group[C])"},
        {"not not 64bit", "not(not(64bit))"},
        {"((64бит))", "64bit"},
        {"(компьютер KASSA-* или компьютер POS-*)и не удалённый сеанс",
         "and(or(computer[KASSA-*],computer[POS-*]),not(remote))"},
        {"группа \"и\" или группа \"или\"", "or(group[и],group[или])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedCondition parsed = ParseCondition(Cp(c.text));
        ASSERT_FALSE(parsed.error) << Cp1251ToUtf8(parsed.error->reason);
        // Shape returns Windows-1251 text because the term values come from the converted input,
        // so the expected shape has to be converted as well.
        EXPECT_EQ(Shape(parsed.root), Cp(c.shape));
    }
}

// Positions count from 1. A fault at the end of the text points one past it: "группа" has 6
// letters and reports 7, and three blanks report 4. An unclosed quote or bracket is reported where
// it opens, so "(группа А или группа Б" gives 1. A wrong network or release is reported at the
// start of its value.
TEST(ParseCondition, NamesThePositionAndTheReasonOfTheFirstFault) {
    struct Case {
        const char* text;
        std::size_t position;
        const char* reason;
    } cases[] = {
        {"", 1, "нет условия"},
        {"   ", 4, "нет условия"},
        {"группа", 7, "нет значения после «группа»"},
        {"группа \"\"", 8, "пустое значение после «группа»"},
        {"группа (А)", 8, "нет значения после «группа»"},
        {"группа \"Бухгалтерия", 8, "нет закрывающей кавычки"},
        {"группа «Бухгалтерия", 8, "нет закрывающей кавычки"},
        {"группа Бухгалтерия»", 19, "нет открывающей кавычки"},
        {"(группа А или группа Б", 1, "нет закрывающей скобки"},
        {"(группа А группа Б)", 11, "ожидается «и», «или» или «)», а не «группа»"},
        {"группа А)", 9, "лишняя закрывающая скобка"},
        {"группа А группа Б", 10, "ожидается «и» или «или», а не «группа»"},
        {"группа А и", 11, "ожидается условие"},
        {"группа А и или группа Б", 12, "неизвестное условие «или»"},
        {"()", 2, "ожидается условие, а не «)»"},
        {"принтер HP", 1, "неизвестное условие «принтер»"},
        {"подразделение Кассы", 15, "укажите: подразделение пользователя или подразделение компьютера"},
        {"windows 95", 9, "неизвестная версия «95»: 7, 8, 8.1, 10, 11, сервер или рабочая станция"},
        {"windows", 8, "нет версии после «windows»"},
        {"windows рабочая", 16, "ожидается «рабочая станция»"},
        {"удалённый", 10, "ожидается «удалённый сеанс»"},
        {"сеть 10.1.0/16", 6, "неверная сеть «10.1.0/16»: нужно вида 10.1.0.0/16"},
        {"сеть 10.1.0.256", 6, "неверная сеть «10.1.0.256»: нужно вида 10.1.0.0/16"},
        {"сеть 10.1.0.0/33", 6, "неверная сеть «10.1.0.0/33»: нужно вида 10.1.0.0/16"},
        {"сеть 10.1.0.0/", 6, "неверная сеть «10.1.0.0/»: нужно вида 10.1.0.0/16"},
        {"сеть 10.1.0.0/16x", 6, "неверная сеть «10.1.0.0/16x»: нужно вида 10.1.0.0/16"},
        {"переменная", 11, "нет значения после «переменная»"},
        {"переменная =x", 12, "нет значения после «переменная»"},
        {"переменная ROLE=", 17, "нет значения после «=»"},
        {"не", 3, "ожидается условие"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedCondition parsed = ParseCondition(Cp(c.text));
        // Has to be an ASSERT: the next two lines dereference the error, which must not happen
        // when the parse succeeded.
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->position, c.position);
        EXPECT_EQ(parsed.error->reason, Cp(c.reason));
    }
}

// Two kinds of nesting are tried, brackets and a chain of "not", because both can make a recursive
// parser go one level deeper per token. The refusal has to come as an ordinary error with a
// reason.
TEST(ParseCondition, RefusesNestingDeeperThanAnyMenuNeedsWithoutExhaustingTheStack) {
    for (const std::string& deep : {std::string(100000, '(') + "64bit" + std::string(100000, ')'), [] {
                                        // The second text is built by a lambda called on the spot,
                                        // since repeating a word of several characters has no
                                        // std::string constructor as the single bracket has.
                                        std::string text;
                                        for (int i = 0; i < 100000; ++i)
                                            text += "not ";
                                        return text + "64bit";
                                    }()}) {
        const ParsedCondition parsed = ParseCondition(deep);
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->reason, Cp("слишком глубокая вложенность"));
    }
    // The limit must leave room for real conditions: 60 nested brackets still parse. Together with
    // the case above this puts the limit somewhere between 60 and 100,000 without fixing its
    // value.
    const std::string nested = std::string(60, '(') + "64bit" + std::string(60, ')');
    EXPECT_FALSE(ParseCondition(nested).error);
}

// The pattern has to cover the whole text, so "*-01" refuses kassa-011. A star may stand for
// nothing, while a question mark takes exactly one character. For "a*b*c" against abcbc the first
// c is not the end of the text, so the matcher must go on and let a star take more. An empty
// pattern matches just an empty text.
TEST(WildcardMatch, MatchesWholeTextsWithStarsAndQuestionMarksInAnyCase) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"KASSA-*", "kassa-01", true},
        {"KASSA-*", "KASSA-", true},
        {"KASSA-*", "XKASSA-1", false},
        {"*-01", "kassa-01", true},
        {"*-01", "kassa-011", false},
        {"pc-??", "PC-12", true},
        {"pc-??", "PC-1", false},
        {"pc-??", "PC-123", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbYcZ", false},
        {"a*b*c", "abcbc", true},
        {"*a*a*a*a*b", "aaaaaaaaaaaaaaaa", false},
        {"ИВАНОВ*", "иванов.и", true},
        {"Ёлка", "ёЛКА", true},
        {"иванов", "иванова", false},
        {"?", "я", true},
        {"**x", "x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.text);
        // Both sides are converted because a question mark stands for one byte: "я" is one byte in
        // Windows-1251 but two in UTF-8, where "?" would not cover it.
        EXPECT_EQ(WildcardMatch(Cp(c.pattern), Cp(c.text)), c.matches);
    }
}

// An accountant on a till in Moscow: the identity the evaluation cases below start from.
FakeIdentity Accountant() {
    // The version, the bitness and the kind of session are not set here, so the cases that expect
    // Windows 10 (10.0.19045), a 64-bit system and a local session rest on the values FakeIdentity
    // starts with.
    FakeIdentity who;
    who.user = Cp("Иванова");
    who.computer = "KASSA-07";
    // Group names are stored folded, so that a condition can name a group in any letter case. The
    // last one is written in small letters already and needs no folding. The same group stands
    // with and without its domain, which lets both ways of naming it succeed.
    who.userGroups = {FoldedText(Cp("Бухгалтерия")), FoldedText(Cp("CORP\\Бухгалтерия")), "domain users"};
    who.computerGroups = {FoldedText(Cp("Кассы"))};
    // The units run from the nearest to the outermost. The CN in front is the account itself and
    // not a unit, which the cases below rely on when they look for that name as a unit and expect
    // a refusal.
    who.userDn = Cp("CN=Иванова,OU=Бухгалтерия,OU=Москва,DC=corp,DC=local");
    who.computerDn = Cp("CN=KASSA-07,OU=Кассы,OU=Москва,DC=corp,DC=local");
    who.siteName = Cp("Москва");
    who.addresses = {{0x0A010203, 16}, {0xC0A80105, 24}}; // 10.1.2.3/16, 192.168.1.5/24
    who.variables = {{"ROLE", "kassa main"}};
    return who;
}

// A condition, whether it shows its item, the part that decided and what that part found.
struct VerdictCase {
    const char* text;
    bool shown;
    const char* part;
    const char* found;
};

// Evaluates each case against the identity that `who` makes.
template <std::size_t N, class MakeIdentity> void ExpectVerdicts(const VerdictCase (&cases)[N], MakeIdentity who) {
    // The array is taken by reference so that its length N is deduced from the table and need not
    // be passed.
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A new identity for each case keeps the record of questions and any change made during
        // one evaluation out of the next.
        FakeIdentity identity = who();
        const ConditionVerdict verdict = EvaluateCondition(Cp(c.text), identity);
        EXPECT_EQ(verdict.shown, c.shown);
        // Converted back to UTF-8, so that the literals in the tables can be compared as written
        // and a failure prints readable text.
        EXPECT_EQ(Cp1251ToUtf8(verdict.part), c.part);
        EXPECT_EQ(Cp1251ToUtf8(verdict.found), c.found);
    }
}

// The quoted part keeps the spelling of the condition, while the finding shows the stored value. A
// bare unit name matches at any level, so "москва" succeeds although Бухгалтерия is nearer. A unit
// given as a full path must match an unbroken tail of the account's path:
// OU=Бухгалтерия,DC=corp,DC=local skips Москва and is refused. An empty condition shows its item
// with nothing quoted. An unset variable fails a bare "переменная NOPE" but equals an empty value.
TEST(EvaluateCondition, AnswersEachKindOfTermAndNamesWhatWasFound) {
    const VerdictCase cases[] = {
        {"", true, "", ""},
        {"пользователь иванов*", true, "пользователь иванов*", "имя пользователя «Иванова»"},
        {"пользователь петров", false, "пользователь петров", "имя пользователя «Иванова»"},
        {"группа Бухгалтерия", true, "группа Бухгалтерия", "пользователь в группе"},
        {"group \"CORP\\Бухгалтерия\"", true, "group \"CORP\\Бухгалтерия\"", "пользователь в группе"},
        {"группа Склад", false, "группа Склад", "пользователь не в группе"},
        {"компьютер KASSA-*", true, "компьютер KASSA-*", "имя компьютера «KASSA-07»"},
        {"компьютер KASSA-1?", false, "компьютер KASSA-1?", "имя компьютера «KASSA-07»"},
        {"группа компьютера кассы", true, "группа компьютера кассы", "компьютер в группе"},
        {"computer group Servers", false, "computer group Servers", "компьютер не в группе"},
        {"подразделение пользователя Бухгалтерия", true, "подразделение пользователя Бухгалтерия",
         "учётная запись пользователя «CN=Иванова,OU=Бухгалтерия,OU=Москва,DC=corp,DC=local»"},
        {"подразделение пользователя москва", true, "подразделение пользователя москва",
         "учётная запись пользователя «CN=Иванова,OU=Бухгалтерия,OU=Москва,DC=corp,DC=local»"},
        {"ou пользователя \"OU=Москва,DC=corp,DC=local\"", true, "ou пользователя \"OU=Москва,DC=corp,DC=local\"",
         "учётная запись пользователя «CN=Иванова,OU=Бухгалтерия,OU=Москва,DC=corp,DC=local»"},
        {"ou пользователя \"ou=бухгалтерия, ou=москва,dc=CORP,dc=local\"", true,
         "ou пользователя \"ou=бухгалтерия, ou=москва,dc=CORP,dc=local\"",
         "учётная запись пользователя «CN=Иванова,OU=Бухгалтерия,OU=Москва,DC=corp,DC=local»"},
        {"ou пользователя \"OU=Бухгалтерия,DC=corp,DC=local\"", false,
         "ou пользователя \"OU=Бухгалтерия,DC=corp,DC=local\"",
         "учётная запись пользователя «CN=Иванова,OU=Бухгалтерия,OU=Москва,DC=corp,DC=local»"},
        {"подразделение пользователя Иванова", false, "подразделение пользователя Иванова",
         "учётная запись пользователя «CN=Иванова,OU=Бухгалтерия,OU=Москва,DC=corp,DC=local»"},
        {"computer ou Кас*", true, "computer ou Кас*",
         "учётная запись компьютера «CN=KASSA-07,OU=Кассы,OU=Москва,DC=corp,DC=local»"},
        {"сайт Моск*", true, "сайт Моск*", "сайт компьютера «Москва»"},
        {"site Kazan", false, "site Kazan", "сайт компьютера «Москва»"},
        {"windows 10", true, "windows 10", "здесь Windows 10 (10.0.19045), рабочая станция"},
        {"windows 11", false, "windows 11", "здесь Windows 10 (10.0.19045), рабочая станция"},
        {"windows 8.1+", true, "windows 8.1+", "здесь Windows 10 (10.0.19045), рабочая станция"},
        {"windows 11+", false, "windows 11+", "здесь Windows 10 (10.0.19045), рабочая станция"},
        {"windows рабочая станция", true, "windows рабочая станция", "здесь Windows 10 (10.0.19045), рабочая станция"},
        {"windows сервер", false, "windows сервер", "здесь Windows 10 (10.0.19045), рабочая станция"},
        {"64бит", true, "64бит", "Windows 64-разрядная"},
        {"удалённый сеанс", false, "удалённый сеанс", "сеанс не удалённый"},
        {"сеть 10.1.0.0/16", true, "сеть 10.1.0.0/16", "адреса компьютера: 10.1.2.3/16, 192.168.1.5/24"},
        {"сеть 192.168.1.5", true, "сеть 192.168.1.5", "адреса компьютера: 10.1.2.3/16, 192.168.1.5/24"},
        {"сеть 10.2.0.0/16", false, "сеть 10.2.0.0/16", "адреса компьютера: 10.1.2.3/16, 192.168.1.5/24"},
        {"сеть 0.0.0.0/0", true, "сеть 0.0.0.0/0", "адреса компьютера: 10.1.2.3/16, 192.168.1.5/24"},
        {"переменная role=\"kassa *\"", true, "переменная role=\"kassa *\"", "переменная role = «kassa main»"},
        {"переменная ROLE=office", false, "переменная ROLE=office", "переменная ROLE = «kassa main»"},
        {"переменная ROLE", true, "переменная ROLE", "переменная ROLE = «kassa main»"},
        {"переменная NOPE", false, "переменная NOPE", "переменная NOPE не задана"},
        {"переменная NOPE=\"\"", true, "переменная NOPE=\"\"", "переменная NOPE не задана"},
    };
    ExpectVerdicts(cases, Accountant);
}

// Windows 10 and 11 share version 10.0 and are told apart by the build: 19045 is 10, and 22000 is
// 11. Versions 6.1, 6.2 and 6.3 are 7, 8 and 8.1, while 6.0 answers to none of the terms. A server
// also answers to the release with its version, hence "7 server".
TEST(EvaluateCondition, TellsTheReleasesApartByVersionAndBuild) {
    struct Case {
        WindowsVersion version;
        const char* shownFor;
    } cases[] = {
        {{6, 0, 6002, false}, ""},           {{6, 1, 7601, false}, "7"},    {{6, 1, 7601, true}, "7 server"},
        {{6, 2, 9200, false}, "8"},          {{6, 3, 9600, false}, "8.1"},  {{10, 0, 19045, false}, "10"},
        {{10, 0, 17763, true}, "10 server"}, {{10, 0, 22000, false}, "11"}, {{10, 0, 26100, false}, "11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownFor);
        std::string shownFor;
        // Trying the whole list for one version also catches a term that matches too much: build
        // 22000 has to give "11" and not "10 11".
        for (const char* term : {"7", "8", "8.1", "10", "11", "server"}) {
            FakeIdentity who = Accountant();
            who.version = c.version;
            // Terms that hold are joined with blanks in the order of the list, which is the form
            // shownFor uses. The texts are ASCII, so no conversion is needed.
            if (EvaluateCondition(std::string("windows ") + term, who).shown)
                shownFor += std::string(shownFor.empty() ? "" : " ") + term;
        }
        EXPECT_EQ(shownFor, c.shownFor);
    }
}

// When one operand settles the result, that operand is quoted: the false one of an and, the true
// one of an or. When it took all of them, the whole group is quoted, with its brackets if it has
// them. A negated term is quoted with its "не", but a negated group that one operand settled
// quotes just that operand.
TEST(EvaluateCondition, QuotesThePartThatDecidedWithItsNegation) {
    const VerdictCase cases[] = {
        {"группа Бухгалтерия и компьютер POS-*", false, "компьютер POS-*", "имя компьютера «KASSA-07»"},
        {"группа Склад и компьютер KASSA-*", false, "группа Склад", "пользователь не в группе"},
        {"группа Склад или компьютер KASSA-*", true, "компьютер KASSA-*", "имя компьютера «KASSA-07»"},
        {"группа Склад или компьютер POS-*", false, "группа Склад или компьютер POS-*", "не выполнена ни одна часть"},
        {"не группа Бухгалтерия", false, "не группа Бухгалтерия", "пользователь в группе"},
        {"не (группа Бухгалтерия или группа Склад)", false, "группа Бухгалтерия", "пользователь в группе"},
        {"не (группа Бухгалтерия и 64бит)", false, "не (группа Бухгалтерия и 64бит)", "выполнены все части"},
        {"64бит и (группа Склад или сайт Kazan)", false, "(группа Склад или сайт Kazan)", "не выполнена ни одна часть"},
    };
    ExpectVerdicts(cases, Accountant);
}

// A missing answer is a third value beside true and false. Its negation is still unknown, so both
// "сайт Москва" and "не сайт Москва" hide the item. A true operand settles an or and a false one
// settles an and in spite of it. Otherwise the unknown part is the one quoted: an unknown site
// with a matching computer name under "и" reports the site.
TEST(EvaluateCondition, HidesWhatItCannotTellUnlessTheOtherPartsDecideWithoutIt) {
    const VerdictCase cases[] = {
        {"сайт Москва", false, "сайт Москва", "домен не назвал сайт компьютера"},
        {"не сайт Москва", false, "не сайт Москва", "домен не назвал сайт компьютера"},
        {"подразделение компьютера Кассы", false, "подразделение компьютера Кассы",
         "домен не назвал подразделение компьютера"},
        {"группа Бухгалтерия", false, "группа Бухгалтерия", "домен не ответил, в группе ли пользователь"},
        {"группа компьютера Кассы", false, "группа компьютера Кассы", "домен не ответил, в группе ли компьютер"},
        {"windows 10", false, "windows 10", "версия Windows неизвестна"},
        {"сайт Москва или компьютер KASSA-*", true, "компьютер KASSA-*", "имя компьютера «KASSA-07»"},
        {"сайт Москва или компьютер POS-*", false, "сайт Москва", "домен не назвал сайт компьютера"},
        {"сайт Москва и компьютер POS-*", false, "компьютер POS-*", "имя компьютера «KASSA-07»"},
        {"сайт Москва и компьютер KASSA-*", false, "сайт Москва", "домен не назвал сайт компьютера"},
    };
    // An accountant whom the domain did not answer.
    ExpectVerdicts(cases, [] {
        FakeIdentity who = Accountant();
        // An empty optional means that there was no answer, which differs from an answer that does
        // not match. The same goes for the path of the computer and the Windows version below.
        who.siteName.reset();
        who.computerDn.reset();
        who.version.reset();
        // Both names are still in the group lists that Accountant fills, so the expected "домен не
        // ответил" holds only if unknownGroups takes precedence over them. The names are folded as
        // in those lists.
        who.unknownGroups = {FoldedText(Cp("Бухгалтерия")), FoldedText(Cp("Кассы"))};
        return who;
    });
}

// The first group is one the user is in, so an evaluation that began before the whole text was
// parsed would show the item. The text must be parsed first, and a fault hides the item with the
// whole text as the deciding part.
TEST(EvaluateCondition, AConditionThatCannotBeReadHidesItsItemAndAsksNothing) {
    FakeIdentity who = Accountant();
    const std::string text = Cp("группа Бухгалтерия или (64бит");
    const ConditionVerdict verdict = EvaluateCondition(text, who);
    EXPECT_FALSE(verdict.shown);
    EXPECT_EQ(verdict.part, text);
    // The position is that of the unclosed bracket, counted from 1: 6 letters, a blank, 11
    // letters, a blank, 3 letters and a blank make 23, so the bracket is character 24.
    EXPECT_EQ(Cp1251ToUtf8(verdict.found), "не читается: позиция 24: нет закрывающей скобки");
    // An empty record shows that no question reached the identity, not even one for the part in
    // front of the fault.
    EXPECT_TRUE(who.asked.empty());
}

// Operands are taken from left to right and the rest are skipped once the result is settled. In
// the third case the false computer name ends the bracketed and before the site is asked, but the
// or is still open, so is64 follows. Order matters here: the expected lists would change if the
// operands were evaluated in another order.
TEST(EvaluateCondition, AsksOnlyWhatCanChangeTheVerdict) {
    struct Case {
        const char* text;
        std::vector<std::string> asked;
    } cases[] = {
        {"компьютер POS-* и группа Бухгалтерия", {"computer"}},
        {"компьютер KASSA-* или сайт Москва", {"computer"}},
        {"(компьютер POS-* и сайт Москва) или 64бит", {"computer", "is64"}},
        {"не компьютер KASSA-* и группа Склад", {"computer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FakeIdentity who = Accountant();
        EvaluateCondition(Cp(c.text), who);
        // Compares the whole list, so an extra question, a repeated one or a changed order fails
        // too.
        EXPECT_EQ(who.asked, c.asked);
    }
}

TEST(EvaluateCondition, MatchesAnyAddressOfTheComputerAgainstTheNetwork) {
    struct Case {
        const char* network;
        bool inside;
    } cases[] = {
        {"10.0.0.0/8", true},    {"10.1.0.0/16", true},    {"10.1.2.0/24", true}, {"10.1.2.3/32", true},
        {"10.1.2.4/32", false},  {"10.1.2.3/31", true},    {"10.1.2.2/31", true}, {"10.1.2.4/31", false},
        {"172.16.0.0/12", true}, {"172.32.0.0/12", false}, {"11.0.0.0/8", false}, {"10.1.255.255/16", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        FakeIdentity who = Accountant();
        who.addresses = {{0x0A010203, 8}, {0xAC1F0001, 16}}; // 10.1.2.3, 172.31.0.1
        EXPECT_EQ(EvaluateCondition(std::string("network ") + c.network, who).shown, c.inside);
    }
    FakeIdentity offline = Accountant();
    offline.addresses.clear();
    const ConditionVerdict verdict = EvaluateCondition("network 0.0.0.0/0", offline);
    EXPECT_FALSE(verdict.shown);
    EXPECT_EQ(Cp1251ToUtf8(verdict.found), "у компьютера нет адресов IPv4");
}

} // namespace
} // namespace kv
