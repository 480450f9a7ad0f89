/*
 * Checks the plain text list that stores a menu tree as five lines an entry: level, name, command,
 * parameters and a path to check. SaveNodesToList turns a chain of nodes into lines, and
 * ReadListEntries hangs entries in a tree by comparing each level with the one before. The Read
 * helper runs the reader and keeps the tree, the names reported and the error, so that tests can
 * look at what was read before a failure. Trees are built from and compared as short strings by
 * the fixtures, where parentheses hold the children.
 */
#include "core/list_file.h"

#include "core/cp1251.h"
#include "core/text_lines.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kv {
namespace {

using test::Build;
using test::Describe;
using test::Shape;

using Lines = std::vector<std::string>;

// Three entries of five lines. Editor has level 1 and so belongs to Tools; empty fields keep their
// line, because the reader finds fields by position alone.
const std::string kExampleList = "0\r\nTools\r\n\r\n\r\n\r\n"
                                 "1\r\nEditor\r\n%SystemRoot%\\notepad.exe\r\n\r\n\r\n"
                                 "0\r\nMail\r\nD:\\Mail\\mail.exe\r\n/check\r\nD:\\Mail\r\n";

// Reads list lines into a fresh tree, keeping the error that stopped it, if any.
struct Read {
    // The members are filled while the constructor runs, so entries read before an error remain in
    // tree and status. Only PlatformError is caught; another exception would fail the test.
    MenuTree tree;
    Lines status;
    std::optional<std::string> error;
    explicit Read(const Lines& lines) {
        try {
            // The callback gets the name of each entry, and the order of the calls is kept.
            ReadListEntries(lines, tree, [this](const std::string& name) { status.push_back(name); });
        } catch (const PlatformError& e) {
            error = e.what();
        }
    }
};

// Five lines for each level given, the name E0, E1, ... and empty fields.
Lines Entries(std::initializer_list<const char*> levels) {
    // {"0", "1"} gives ten lines: 0, E0 and three empty ones, then 1, E1 and three empty ones. The
    // names number the entries, so a shape shows where each one went.
    Lines lines;
    int i = 0;
    for (const char* level : levels) {
        for (const std::string& line :
             {std::string(level), "E" + std::to_string(i++), std::string(), std::string(), std::string()})
            lines.push_back(line);
    }
    return lines;
}

TEST(SaveNodesToList, WritesTheExampleListByteForByte) {
    MenuTree tree;
    Build(tree, "Tools(Editor{%SystemRoot%\\notepad.exe}),Mail{D:\\Mail\\mail.exe|/check|D:\\Mail}");
    Lines lines;
    SaveNodesToList(lines, tree.firstNode());
    EXPECT_EQ(JoinLines(lines), kExampleList);
}

TEST(SaveNodesToList, WritesItemsWithoutTheirConditionsWhichTheListCannotHold) {
    MenuTree tree;
    Build(tree, "Tools(Editor{%SystemRoot%\\notepad.exe}),Mail{D:\\Mail\\mail.exe|/check|D:\\Mail}");
    // Conditions are set on a group's child and on a root item; the output must still equal the
    // example byte for byte.
    test::Find(tree, "Editor").data().Condition = "group Editors";
    test::Find(tree, "Mail").data().Condition = "64bit";
    Lines lines;
    SaveNodesToList(lines, tree.firstNode());
    EXPECT_EQ(JoinLines(lines), kExampleList);
}

TEST(SaveNodesToList, AppendsTheChainOfAnyNodeWithTrueLevels) {
    MenuTree tree;
    Build(tree, "A(B,C(D)),E");
    Lines lines{"kept"};
    // Starts in the middle of the tree: C and its child D are written, but not B before it nor E,
    // which is a sibling of the parent. C gets its true level 1, not 0.
    SaveNodesToList(lines, &test::Find(tree, "C"));
    EXPECT_EQ(lines, (Lines{"kept", "1", "C", "", "", "", "2", "D", "", "", ""}));
    SaveNodesToList(lines, nullptr);
    // A null node adds nothing, so the count stays at 1 + 2 * 5 = 11 lines.
    EXPECT_EQ(lines.size(), 11u);
}

// A higher level than the one before makes a child, an equal one a sibling, and a lower one climbs
// by the difference. In 0, 2, 1 the second entry is only one deep, and the fall from 2 to 1 climbs
// one step, so E2 becomes a root. The pair 2147483647 and -2147483648 differs by more than 32
// signed bits can hold.
TEST(ReadListEntries, HangsEachEntryByItsLevelRelativeToTheOneBefore) {
    struct Case {
        std::initializer_list<const char*> levels;
        const char* shape;
    } cases[] = {
        {{}, ""},
        {{"0"}, "E0"},
        {{"0", "1", "1", "0"}, "E0(E1,E2),E3"},
        {{"0", "1", "2", "0"}, "E0(E1(E2)),E3"},
        {{"0", "1", "2", "1", "0", "1"}, "E0(E1(E2),E3),E4(E5)"},
        {{"0", "2", "1"}, "E0(E1),E2"}, // a rise by two is one level deeper, and the 2 is remembered
        {{"0", "2", "2"}, "E0(E1,E2)"},
        {{"0", "2", "1", "1"}, "E0(E1),E2,E3"},
        {{"1"}, "E0"}, // a first entry of level 1 is a root
        {{"1", "1", "2"}, "E0,E1(E2)"},
        {{"0", "-1"}, "E0,E1"}, // -1 climbs exactly to none
        {{"0", "1", "-1"}, "E0(E1),E2"},
        // Climbs that would pass above the roots stop there: the entry becomes a new root.
        {{"0", "3", "0"}, "E0(E1),E2"},
        {{"0", "3", "0", "1"}, "E0(E1),E2(E3)"},
        {{"0", "-5"}, "E0,E1"},
        {{"0", "1", "-5", "-5"}, "E0(E1),E2,E3"},
        {{"0", "-5", "0"}, "E0,E1(E2)"}, // 0 is above the remembered -5: a child
        {{"0", "2147483647", "-2147483648"}, "E0(E1),E2"},
        {{" 0", "0x1", "$2", "+1"}, "E0(E1(E2),E3)"},
    };
    for (const auto& c : cases) {
        Read read(Entries(c.levels));
        EXPECT_EQ(Shape(read.tree), c.shape)
            << "levels " << ::testing::PrintToString(Lines(c.levels.begin(), c.levels.end()));
        EXPECT_EQ(read.error, std::nullopt);
        EXPECT_TRUE(test::Consistent(read.tree));
    }
}

TEST(ReadListEntries, TakesTheFieldsAsTheyStandAndTellsEachName) {
    const std::string mail(" Почта "_cp);
    Read read(Lines{"0", mail, " mail.exe ", "", "", "1", "", "", "-x", "C:\\"});
    ASSERT_EQ(read.tree.count(), 2u);
    // The empty parentheses hold one child whose name is empty.
    EXPECT_EQ(Shape(read.tree), mail + "()");
    EXPECT_EQ(read.tree.nodeAt(0).data(), (TMyRun{mail, " mail.exe ", "", ""}));
    EXPECT_EQ(read.tree.nodeAt(1).data(), (TMyRun{"", "", "-x", "C:\\"})); // an empty childless group stays
    EXPECT_EQ(read.status, (Lines{mail, ""}));
}

// An entry is added only when it is complete, so the shape shows the entries before the fault. The
// index in the message is the first line that is missing, counted from 0: seven lines are 0 to 6,
// and the error names 7. A blank after a level is an error, though one before it is accepted.
TEST(ReadListEntries, StopsAtABadLevelOrAnIncompleteEntry) {
    struct Case {
        const char* name;
        Lines lines;
        const char* shape;
        std::string error;
    } cases[] = {
        {"a word as level", Entries({"0", "one", "0"}), "E0", "'one' is not a valid integer value"},
        {"a blank after the number", Entries({"0", "1 "}), "E0", "'1 ' is not a valid integer value"},
        {"an empty level line", Entries({""}), "", "'' is not a valid integer value"},
        {"one empty line too many at the end",
         [] {
             Lines l = Entries({"0"});
             l.push_back("");
             return l;
         }(),
         "E0", "'' is not a valid integer value"},
        {"six lines",
         [] {
             Lines l = Entries({"0"});
             l.push_back("0");
             return l;
         }(),
         "E0", "List index out of bounds (6)"},
        {"seven lines, the first six well formed",
         [] {
             Lines l = Entries({"0", "1"});
             l.resize(7);
             return l;
         }(),
         "E0", "List index out of bounds (7)"},
        {"nine lines",
         [] {
             Lines l = Entries({"0", "1"});
             l.resize(9);
             return l;
         }(),
         "E0", "List index out of bounds (9)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Read read(c.lines);
        EXPECT_EQ(Shape(read.tree), c.shape);
        EXPECT_EQ(read.error, c.error);
    }
}

TEST(ReadListEntries, ReadsTextsWithEveryKindOfLineEnd) {
    using namespace std::string_literals;
    // Each text splits into the same ten lines. In the mixed one, "\n\r\n\n" after a.exe ends that
    // line and then gives two empty ones. The zero character cuts off the entry C behind it.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF", "0\r\nA\r\na.exe\r\n\r\n\r\n1\r\nB\r\n\r\n\r\nk\r\n"},
        {"lone CR", "0\rA\ra.exe\r\r\r1\rB\r\r\rk\r"},
        {"lone LF", "0\nA\na.exe\n\n\n1\nB\n\n\nk\n"},
        {"mixed, last line without an end", "0\r\nA\ra.exe\n\r\n\n1\rB\r\n\n\rk"},
        {"a zero character ends the text", "0\r\nA\r\na.exe\r\n\r\n\r\n1\r\nB\r\n\r\n\r\nk\r\n\0"
                                           "0\r\nC\r\n"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Read read(SplitLines(c.text));
        EXPECT_EQ(Describe(read.tree), "A[A]{a.exe||}(B[B]{||k})");
        EXPECT_EQ(read.error, std::nullopt);
    }
}

TEST(ListFile, SavesAndReadsBackTheSameTree) {
    MenuTree tree;
    // Values hold quotation marks, semicolons, equals signs and blanks, which the format has no
    // escapes for: each must pass through as it stands.
    Build(tree, std::string("Сеть(Почта{\"C:\\Program Files\\Mail\\mail.exe\"| /a=1 ;b |\\\\server\\share}(Вложенный"
                            "(Глубже(Ещё глубже)),Рядом)),Пусто,Ёлка{%WINDIR%\\a b.exe||%TEMP%}(Один)"_cp));
    MenuNode* parent = &tree.addChild(nullptr, "deep", TMyRun{"deep", "", "", ""});
    // With the node "deep" this makes 200 nested levels, 0 to 199. The root added after it makes
    // the reader climb from level 199 back to 0.
    for (int level = 1; level < 200; ++level)
        parent = &tree.addChild(parent, std::to_string(level), TMyRun{std::to_string(level), "c", "p", "k"});
    tree.addChild(nullptr, "last", TMyRun{"last", "", "", ""});

    test::TempDir dir;
    StdFileSystem files;
    const std::string path = dir / "start.txt";
    Lines lines;
    SaveNodesToList(lines, tree.firstNode());
    files.replaceFile(path, JoinLines(lines));
    // Goes through a real file, so the encoding of the Cyrillic names and the line ends are
    // checked along with the list itself.
    Read read(SplitLines(files.readFile(path)));
    EXPECT_EQ(read.error, std::nullopt);
    EXPECT_EQ(Describe(read.tree), Describe(tree));
    EXPECT_EQ(read.tree.count(), tree.count());
}

} // namespace
} // namespace kv
