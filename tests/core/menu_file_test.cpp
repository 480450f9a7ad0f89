/*
 * Saves menu trees to INI text, reads them back, and checks both the bytes and the rebuilt trees,
 * on a real temporary folder as well as on an in-memory file system. Trees come from a compact
 * text notation and are compared through its counterparts, so a case is one line in and one line
 * out. The rule behind most cases is that a parentIndex is a position in the pre-order of the tree
 * built so far, not a section number. The two agree in a file the saver wrote and part in a
 * hand-edited one. The last tests check that a failing read, write or globals callback leaves the
 * file on disk unchanged.
 */
#include "core/menu_file.h"

#include "core/cp1251.h"
#include "core/integer_text.h"
#include "fixtures.h"
#include "plain_menu_reading.h"
#include "tests/common/example_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kv {
namespace {

using test::Build;
using test::Describe;
using test::Shape;
using test::TempDir;

using Lines = std::vector<std::string>;

// The example menu: the group Tools with the item Editor, then the item Mail.
constexpr const char* kExampleTree =
    "Tools(Editor{%SystemRoot%\\notepad.exe}),Mail{D:\\Mail\\mail.exe|/check|D:\\Mail}";

// Holds the item sections without GLOBAL, so a test appends the Count and other fields it wants.
const std::string& kExampleItems = test::kExampleMenuItems;

// What the configurator adds in GLOBAL from its two fields.
std::function<void(IniImage&)> ConfiguratorGlobals(std::string interval, std::string icon) {
    // Captures copies, because the returned function runs after the two parameters are gone.
    return [=](IniImage& ini) {
        // StrToInt throws ConvertError for text that is no number, so the exception leaves through
        // SaveMenuFile; AFailingGlobalsWriterLeavesTheFileUntouched depends on that.
        ini.writeInteger("GLOBAL", "UpdateInterval", StrToInt(interval));
        ini.writeString("GLOBAL", "Ico", icon);
    };
}

// Reads the items of a menu file text into a fresh tree.
struct Read {
    MenuTree tree;
    // The names handed to the callback, in the order of reading, including that of an item that
    // could not be hung.
    Lines status;
    // Empty when the reading ended without an invalid index. Other exceptions are not caught here
    // and fail the test.
    std::optional<std::string> error;
    explicit Read(std::string_view text) {
        // Catching inside the constructor keeps the object alive after an error, so a test can
        // look at the items that were added before it.
        try {
            ReadMenuItems(IniImage(std::string(text)), tree,
                          [this](const std::string& name) { status.push_back(name); });
        } catch (const InvalidIndexError& e) {
            error = e.what();
        }
    }
};

// An item section: the name, and the parentIndex line unless it is left out.
std::string Item(int index, std::string_view name, std::optional<std::string_view> parentIndex) {
    std::string text = "[" + std::to_string(index) + "]\r\nname=" + std::string(name) + "\r\n";
    // A missing line and a line with a useless value are different inputs; nullopt gives the
    // first, an empty string the second.
    if (parentIndex)
        text += "parentIndex=" + std::string(*parentIndex) + "\r\n";
    return text;
}

TEST(SaveMenuFile, WritesTheExampleFileByteForByte) {
    TempDir dir;
    StdFileSystem files;
    MenuTree tree;
    // In this notation round brackets hold the children and braces hold command|parameters|check
    // path. Trailing parts may be left out, and an empty part keeps its bars:
    // {kassa.exe||C:\kassa} has no parameters.
    Build(tree, kExampleTree);
    const std::string path = dir / "menu.ini";
    SaveMenuFile(files, path, tree, ConfiguratorGlobals("10", "kvilon.ico"));
    EXPECT_EQ(test::ReadFile(path), kExampleItems + test::kExampleConfiguratorGlobal);
    // The launcher writes no fields of its own.
    const std::string launcher = dir / "launcher.ini";
    SaveMenuFile(files, launcher, tree);
    EXPECT_EQ(test::ReadFile(launcher), kExampleItems + "[GLOBAL]\r\nCount=3\r\n\r\n");
    // The exact listing also shows that the save leaves no helper file beside the menu.
    EXPECT_EQ(test::Listing(dir.path()), (Lines{"launcher.ini", "menu.ini"}));
}

// Sections and keys found in the file keep their places, so GLOBAL stays first here although a new
// file gets it last. Unknown keys and sections survive, while comments and lines before the first
// section are dropped and "key = value" loses its blanks.
TEST(SaveMenuFile, KeepsWhatItDoesNotWriteInAnExistingFile) {
    TempDir dir;
    StdFileSystem files;
    const std::string path = dir / "menu.ini";
    test::WriteFile(path, "; written by hand\r\n"
                          "stray=before any section\r\n"
                          "[GLOBAL]\r\n"
                          "Count=3\r\n"
                          "UpdateInterval=15\r\n"
                          "Ico=my.ico\r\n"
                          "Extra=keep\r\n" +
                              kExampleItems +
                              "[Other]\r\n"
                              "; a comment\r\n"
                              "key = value\r\n");
    MenuTree tree;
    Build(tree, "Mail{D:\\Mail\\mail.exe|/check|D:\\Mail},Notes{notepad.exe}");
    // Without a globals callback just Count changes in GLOBAL; UpdateInterval, Ico and Extra keep
    // their old values.
    SaveMenuFile(files, path, tree); // as the launcher saves
    EXPECT_EQ(test::ReadFile(path), "[GLOBAL]\r\n"
                                    "Count=2\r\n"
                                    "UpdateInterval=15\r\n"
                                    "Ico=my.ico\r\n"
                                    "Extra=keep\r\n"
                                    "\r\n"
                                    "[0]\r\n"
                                    "name=Mail\r\n"
                                    "command=D:\\Mail\\mail.exe\r\n"
                                    "parametr=/check\r\n"
                                    "pathCheck=D:\\Mail\r\n"
                                    "parentIndex=-1\r\n"
                                    "\r\n"
                                    "[1]\r\n"
                                    "name=Notes\r\n"
                                    "command=notepad.exe\r\n"
                                    "parametr=\r\n"
                                    "pathCheck=\r\n"
                                    "parentIndex=-1\r\n"
                                    "\r\n"
                                    "[2]\r\n" // left from the longer menu; the reader never looks at it
                                    "name=Mail\r\n"
                                    "command=D:\\Mail\\mail.exe\r\n"
                                    "parametr=/check\r\n"
                                    "pathCheck=D:\\Mail\r\n"
                                    "parentIndex=-1\r\n"
                                    "\r\n"
                                    "[Other]\r\n"
                                    "key=value\r\n"
                                    "\r\n");
    // Three item sections are in the file, but Count=2 ends the reading before the stale [2].
    Read back(test::ReadFile(path));
    EXPECT_EQ(Shape(back.tree), "Mail,Notes");
}

// Section names are compared as text, so [01] does not stand for item 1 and stays untouched.
// Reader and saver must agree on which of two equal sections counts; if the saver wrote into the
// first [1], the reader would still show "second of two".
TEST(SaveMenuFile, WritesIntoTheLastOccurrenceOfEachItemSectionAndAddsTheMissingOnesLast) {
    test::FakeFileSystem files;
    files.files["M:\\menu.ini"] = "[1]\r\nname=first of two\r\n"
                                  "[01]\r\nname=no item section\r\n"
                                  "[1]\r\nname=second of two\r\nextra=kept\r\n"
                                  "[GLOBAL]\r\nCount=2\r\n";
    MenuTree tree;
    Build(tree, "A,B,C");
    SaveMenuFile(files, "M:\\menu.ini", tree);
    const std::string item = "command=\r\nparametr=\r\npathCheck=\r\nparentIndex=-1\r\n\r\n";
    // In the second [1] the name is replaced where it stands and extra is kept; the keys that the
    // section lacked follow at its end. Sections 0 and 2 did not exist, so they are appended after
    // GLOBAL in the order of their numbers.
    EXPECT_EQ(files.files["M:\\menu.ini"], "[1]\r\nname=first of two\r\n\r\n"
                                           "[01]\r\nname=no item section\r\n\r\n"
                                           "[1]\r\nname=B\r\nextra=kept\r\n" +
                                               item + "[GLOBAL]\r\nCount=3\r\n\r\n[0]\r\nname=A\r\n" + item +
                                               "[2]\r\nname=C\r\n" + item);
    Read back(files.files["M:\\menu.ini"]);
    EXPECT_EQ(Shape(back.tree), "A,B,C");
}

// A key matched without regard to case is rewritten in the saver's spelling at its old place, but
// a section heading keeps the spelling found, hence [global]. The parametr key was missing from
// section 0, so it lands after parentIndex there, while the new section 1 has the usual order.
TEST(SaveMenuFile, WritesItsOwnSpellingOfTheKeysItFinds) {
    test::FakeFileSystem files;
    files.files["M:\\menu.ini"] = "[global]\r\n"
                                  "COUNT=2\r\n"
                                  "updateinterval=20\r\n"
                                  "ICO=old.ico\r\n"
                                  "[0]\r\n"
                                  "NAME=Old\r\n"
                                  "Command=old.exe\r\n"
                                  "PathCheck=C:\\old\r\n"
                                  "parentindex=-1\r\n";
    MenuTree tree;
    Build(tree, "A(B)");
    SaveMenuFile(files, "M:\\menu.ini", tree, ConfiguratorGlobals("10", "kvilon.ico"));
    EXPECT_EQ(files.files["M:\\menu.ini"], "[global]\r\n"
                                           "Count=2\r\n"
                                           "UpdateInterval=10\r\n"
                                           "Ico=kvilon.ico\r\n"
                                           "\r\n"
                                           "[0]\r\n"
                                           "name=A\r\n"
                                           "command=\r\n"
                                           "pathCheck=\r\n"
                                           "parentIndex=-1\r\n"
                                           "parametr=\r\n"
                                           "\r\n"
                                           "[1]\r\n"
                                           "name=B\r\n"
                                           "command=\r\n"
                                           "parametr=\r\n"
                                           "pathCheck=\r\n"
                                           "parentIndex=0\r\n"
                                           "\r\n");
}

TEST(SaveMenuFile, AShrunkMenuLeavesStaleSectionsThatTheReaderIgnores) {
    TempDir dir;
    StdFileSystem files;
    const std::string path = dir / "menu.ini";
    MenuTree ten;
    // Each name equals the item's pre-order number, so a leftover section n can be recognised by
    // name=n.
    Build(ten, "0,1,2(3,4),5,6,7,8,9");
    SaveMenuFile(files, path, ten);
    MenuTree eight;
    Build(eight, "a(b,c(d)),e,f,g,h");
    // The new tree takes the numbers 0 to 7 (a0 b1 c2 d3 e4 f5 g6 h7), which leaves [8] and [9]
    // from the first save in the file.
    SaveMenuFile(files, path, eight);
    const IniImage ini(test::ReadFile(path));
    EXPECT_EQ(ini.readString("8", "name", ""), "8");
    EXPECT_EQ(ini.readString("9", "name", ""), "9");
    EXPECT_EQ(ini.readInteger("GLOBAL", "Count", 0), 8);
    EXPECT_EQ(Shape(Read(ini.text()).tree), "a(b,c(d)),e,f,g,h");
    // An empty tree writes Count 0 and reads back empty, whatever sections the file still holds.
    SaveMenuFile(files, path, MenuTree());
    // Read as a string, because readInteger with the default 0 could not tell a written Count=0
    // from a missing one.
    EXPECT_EQ(IniImage(test::ReadFile(path)).readString("GLOBAL", "Count", ""), "0");
    Read empty(test::ReadFile(path));
    EXPECT_TRUE(empty.tree.empty());
    EXPECT_TRUE(empty.status.empty());
}

TEST(SaveMenuFile, WritesAConditionBesideTheCheckPathOnlyForTheItemsThatHaveOne) {
    test::FakeFileSystem files;
    MenuTree tree;
    Build(tree, "Tools(Kassa{kassa.exe||C:\\kassa}),Mail{mail.exe}");
    // The notation has no part for a condition, so it is set on the finished node.
    test::Find(tree, "Kassa").data().Condition = std::string("компьютер KASSA-* и не удалённый сеанс"_cp);
    SaveMenuFile(files, "M:\\menu.ini", tree);
    // In a new section the condition stands between pathCheck and parentIndex. Items without one
    // get no line at all, not an empty one, so menus that use no conditions keep the same bytes as
    // before.
    EXPECT_EQ(files.files["M:\\menu.ini"], "[0]\r\nname=Tools\r\ncommand=\r\nparametr=\r\npathCheck=\r\n"
                                           "parentIndex=-1\r\n\r\n"
                                           "[1]\r\nname=Kassa\r\ncommand=kassa.exe\r\nparametr=\r\n"
                                           "pathCheck=C:\\kassa\r\ncondition=" +
                                               std::string("компьютер KASSA-* и не удалённый сеанс"_cp) +
                                               "\r\nparentIndex=0\r\n\r\n"
                                               "[2]\r\nname=Mail\r\ncommand=mail.exe\r\nparametr=\r\npathCheck=\r\n"
                                               "parentIndex=-1\r\n\r\n"
                                               "[GLOBAL]\r\nCount=3\r\n\r\n");
    Read back(files.files["M:\\menu.ini"]);
    EXPECT_EQ(Describe(back.tree), Describe(tree));
    EXPECT_EQ(test::Find(back.tree, "Kassa").data().Condition, test::Find(tree, "Kassa").data().Condition);
    EXPECT_EQ(test::Find(back.tree, "Mail").data().Condition, "");
}

TEST(SaveMenuFile, AConditionMovesWithItsItemOverAnExistingFile) {
    // The item with the condition moved from section 0 to section 1: section 0 loses the key,
    // section 1 gets it at its end.
    test::FakeFileSystem files;
    files.files["M:\\menu.ini"] = "[0]\r\nname=Kassa\r\ncommand=kassa.exe\r\nparametr=\r\npathCheck=\r\n"
                                  "CONDITION=group A\r\nparentIndex=-1\r\n"
                                  "[1]\r\nname=Mail\r\ncommand=mail.exe\r\nparametr=\r\npathCheck=\r\n"
                                  "parentIndex=-1\r\n"
                                  "[GLOBAL]\r\nCount=2\r\n";
    Read read(files.files["M:\\menu.ini"]);
    ASSERT_EQ(test::Find(read.tree, "Kassa").data().Condition, "group A"); // the key in any case
    MenuTree tree;
    // Swapping the two items swaps their section numbers: Mail is now written over the section
    // that held Kassa.
    Build(tree, "Mail{mail.exe},Kassa{kassa.exe}");
    test::Find(tree, "Kassa").data().Condition = "group A";
    SaveMenuFile(files, "M:\\menu.ini", tree);
    EXPECT_EQ(files.files["M:\\menu.ini"], "[0]\r\nname=Mail\r\ncommand=mail.exe\r\nparametr=\r\npathCheck=\r\n"
                                           "parentIndex=-1\r\n\r\n"
                                           "[1]\r\nname=Kassa\r\ncommand=kassa.exe\r\nparametr=\r\npathCheck=\r\n"
                                           "parentIndex=-1\r\ncondition=group A\r\n\r\n"
                                           "[GLOBAL]\r\nCount=2\r\n\r\n");
    Read back(files.files["M:\\menu.ini"]);
    EXPECT_EQ(test::Find(back.tree, "Kassa").data().Condition, "group A");
    // Had the save left the old key in section 0, Mail would have taken over the condition of
    // Kassa.
    EXPECT_EQ(test::Find(back.tree, "Mail").data().Condition, "");
}

// The chain is the start node and the siblings after it. The numbers are A0 B1 C2 D3 E4 F5, so
// from B come 1, 2 and 3; E follows the parent of B, not B itself, and is not written.
TEST(SaveNodesToIni, WritesFromAnyNodeItsChainAndTheirSubtrees) {
    MenuTree tree;
    Build(tree, "A(B,C(D)),E(F)");
    struct Case {
        const char* from;
        Lines sections; // name:parentIndex per section written, in section order
    } cases[] = {
        {"A", {"0 A -1", "1 B 0", "2 C 0", "3 D 2", "4 E -1", "5 F 4"}},
        {"B", {"1 B 0", "2 C 0", "3 D 2"}},
        {"C", {"2 C 0", "3 D 2"}},
        {"E", {"4 E -1", "5 F 4"}},
        {"F", {"5 F 4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        IniImage ini;
        // The tree is passed beside the node because sections are numbered by position in the
        // whole tree: a start at F writes [5] with parentIndex=4, not [0].
        SaveNodesToIni(ini, tree, &test::Find(tree, c.from));
        // Parsing the text again checks what would be stored, not the state of the image that was
        // written to.
        const IniImage written(ini.text());
        Lines sections;
        // Six is the number of nodes in the tree. A section with any other name would be missed by
        // this loop and is caught by the count below.
        for (int i = 0; i < 6; ++i)
            if (const IniSection* s = written.section(std::to_string(i)))
                sections.push_back(std::to_string(i) + " " + std::string(*s->find("name")) + " " +
                                   std::string(*s->find("parentIndex")));
        EXPECT_EQ(sections, c.sections);
        EXPECT_EQ(written.sectionCount(), c.sections.size());
    }
    // A null start node, as an empty tree has for its first node, is valid and writes nothing, not
    // even GLOBAL.
    IniImage ini;
    SaveNodesToIni(ini, tree, nullptr);
    EXPECT_EQ(ini.text(), "");
}

TEST(ReadMenuItems, TellsEachNameBeforeItsNodeIsAdded) {
    MenuTree tree;
    Lines status;
    std::vector<std::size_t> countsSeen;
    ReadMenuItems(IniImage(kExampleItems + "[GLOBAL]\r\nCount=3\r\n"), tree, [&](const std::string& name) {
        status.push_back(name);
        // The count is taken inside the callback: 0, 1, 2 means that the node of the name just
        // told is not in the tree yet. Were it told after the adding, the list would be 1, 2, 3.
        countsSeen.push_back(tree.count());
    });
    EXPECT_EQ(status, (Lines{"Tools", "Editor", "Mail"}));
    EXPECT_EQ(countsSeen, (std::vector<std::size_t>{0, 1, 2}));
    MenuTree expected;
    Build(expected, kExampleTree);
    EXPECT_EQ(Describe(tree), Describe(expected));
    EXPECT_TRUE(test::Consistent(tree));
}

TEST(ReadMenuItems, ReadsAsManyItemsAsCountSays) {
    // Three sections are there in each case, so a shorter shape is due to Count alone.
    const std::string items = Item(0, "A", "-1") + Item(1, "B", "-1") + Item(2, "C", "-1");
    struct Case {
        const char* global;
        const char* shape;
    } cases[] = {
        {"", ""},
        {"[GLOBAL]\r\n", ""},
        {"[GLOBAL]\r\nCount=\r\n", ""},
        {"[GLOBAL]\r\nCount=three\r\n", ""},
        {"[GLOBAL]\r\nCount=2 items\r\n", ""},
        {"[GLOBAL]\r\nCount=-1\r\n", ""},
        {"[GLOBAL]\r\nCount=0\r\n", ""},
        {"[GLOBAL]\r\nCount=2\r\n", "A,B"},
        {"[GLOBAL]\r\nCount=0x3\r\n", "A,B,C"},
        {"[GLOBAL]\r\nCount=$2\r\n", "A,B"},
        {"[global]\r\n  COUNT = 3 \r\n", "A,B,C"},
        {"[GLOBAL]\r\nCount=1\r\n[GLOBAL]\r\nCount=3\r\n", "A,B,C"},
        {"[GLOBAL]\r\nCount=5\r\n", "A,B,C,,"}, // missing sections give empty items
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.global);
        // A Count that is missing, negative or not wholly a number reads no items: "2 items" gives
        // none rather than two. 0x3 and $2 are hexadecimal, and of two GLOBAL sections the last
        // one decides. With Count=5 the items 3 and 4 have no section and become empty roots,
        // shown as the two bare commas.
        Read read(items + c.global);
        EXPECT_EQ(Shape(read.tree), c.shape);
        EXPECT_EQ(read.error, std::nullopt);
    }
}

// An item without a usable parentIndex takes the number of the item before it. That is why the two
// missing sections after B (parent 0) become children of A, and why the first item, which has no
// number before it to take, ends as an invalid index.
TEST(ReadMenuItems, HangsEachItemByItsParentIndex) {
    const std::string invalid = "Invalid index";
    struct Case {
        const char* name;
        std::string items;
        int count;
        const char* shape;
        std::optional<std::string> error;
    } cases[] = {
        {"without parentIndex after a root: a root", Item(0, "A", "-1") + Item(1, "B", std::nullopt), 2, "A,B", {}},
        {"without parentIndex after a child of k: another child of k",
         Item(0, "A", "-1") + Item(1, "B", "0") + Item(2, "C", std::nullopt),
         3,
         "A(B,C)",
         {}},
        {"not a number counts as missing", Item(0, "A", "-1") + Item(1, "B", "0") + Item(2, "C", "x"), 3, "A(B,C)", {}},
        {"hexadecimal and blanks", Item(0, "A", "-1") + Item(1, "B", "0x0") + Item(2, "C", " $1 "), 3, "A(B(C))", {}},
        {"the first section without parentIndex", Item(0, "A", std::nullopt), 1, "", invalid},
        {"section 0 under itself", Item(0, "A", "0"), 1, "", invalid},
        {"below -1", Item(0, "A", "-1") + Item(1, "B", "-2"), 2, "A", invalid},
        {"its own number", Item(0, "A", "-1") + Item(1, "B", "1"), 2, "A", invalid},
        {"a number ahead", Item(0, "A", "-1") + Item(1, "B", "5") + Item(2, "C", "-1"), 3, "A", invalid},
        {"a missing section after a child", Item(0, "A", "-1") + Item(1, "B", "0"), 4, "A(B,,)", {}},
        {"a missing first section", Item(1, "B", "-1"), 2, "", invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Count is given apart from the sections, so that a case can announce more items than it
        // holds.
        Read read(c.items + "[GLOBAL]\r\nCount=" + std::to_string(c.count) + "\r\n");
        // On an error the items before the bad one stay in the tree: with B below -1 the shape is
        // still "A".
        EXPECT_EQ(Shape(read.tree), c.shape);
        EXPECT_EQ(read.error, c.error);
        // Checked after failed readings too, since a throw must not leave a half-linked node
        // behind.
        EXPECT_TRUE(test::Consistent(read.tree));
    }
    // The name of the item that stopped the reading was shown.
    Read stopped(Item(0, "A", "-1") + Item(1, "B", "-2") + Item(2, "C", "-1") + "[GLOBAL]\r\nCount=3\r\n");
    // C comes after the bad item and is never told, so the reading stopped there instead of
    // skipping B.
    EXPECT_EQ(stopped.status, (Lines{"A", "B"}));
}

TEST(ReadMenuItems, ResolvesParentIndexAgainstTheTreeBuiltSoFar) {
    // A hand-edited file: D names the root A although C stands after it, so D lands inside the
    // pre-order and every later number counts D:  A0 B1 D2 C3 ..., then A0 B1 D2 F3 C4 E5 ...
    const std::string text = Item(0, "A", "-1") + Item(1, "B", "0") + Item(2, "C", "-1") + Item(3, "D", "0") +
                             Item(4, "E", "3") +          // index 3 is C now
                             Item(5, "F", "2") +          // index 2 is D
                             Item(6, "G", "4") +          // A B D F C: index 4 is C
                             Item(7, "H", "6") +          // A B D F C E G: index 6 is G
                             Item(8, "I", std::nullopt) + // 6 again, still G
                             Item(9, "J", "9") +          // the tree has nine nodes, A..I: index 9 is none
                             "[GLOBAL]\r\nCount=10\r\n";
    Read read(text);
    // A reader that took the numbers as section numbers would hang E under D, which is section 3,
    // and F under C, which is section 2. Position 3 is C and position 2 is D when those items are
    // read.
    EXPECT_EQ(Shape(read.tree), "A(B,D(F)),C(E,G(H,I))");
    // J asks for position 9 while the nine nodes hold the positions 0 to 8.
    EXPECT_EQ(read.error, "Invalid index");
    EXPECT_TRUE(test::Consistent(read.tree));
}

// A gap in the numbers must not end the reading, or the items behind it would be lost at the next
// save. A huge Count, on the other hand, must not create items without end, so the number of empty
// items after the last section is bounded.
TEST(ReadMenuItems, ReadsEveryItemSectionAndBoundsTheMissingOnesAfterTheLast) {
    struct Case {
        const char* name;
        long long count;
        std::vector<int> sections; // each a root named after its number
        std::string others;        // sections that stand for no item
    } cases[] = {
        {"a long run of missing sections between two", 2001, {0, 2000}, ""},
        {"several runs", 5000, {0, 1500, 1501, 3100}, ""},
        {"a count far above the sections", 2000000000, {0, 1}, "[Other]\r\nk=v\r\n[More]\r\n"},
        {"sections at and above the count", 1500, {0, 1499}, "[1500]\r\nname=x\r\n[9999]\r\nname=y\r\n"},
        {"names that are not the saver's numbers",
         4000,
         {0},
         "[03000]\r\nname=x\r\n[+3000]\r\nname=y\r\n[-1]\r\n[3000x]\r\n[99999999999999999999]\r\n"},
        {"a section numbered beyond any menu", 2147483647, {0, 2000000000}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The item sections are added after GLOBAL and the foreign ones before it: sections are
        // looked up by name, so their place in the file must not matter.
        std::string text = c.others + "[GLOBAL]\r\nCount=" + std::to_string(c.count) + "\r\n";
        for (int section : c.sections)
            text += Item(section, std::to_string(section), "-1");
        Read read(text);
        EXPECT_EQ(read.error, std::nullopt);
        // The set is sorted, so its last element is the highest section number.
        const std::set<std::size_t> present(c.sections.begin(), c.sections.end());
        const std::size_t highest = *present.rbegin();
        const std::size_t items = read.tree.count();
        // For Count=1500 with the sections 0 and 1499 this demands at least 1500 items, and the
        // limit by Count below at most 1500, so exactly 1500 are read. The minimum with
        // kMaxMenuItems serves the section numbered 2000000000, which no reading may reach.
        EXPECT_GE(items, std::min(highest + 1, kMaxMenuItems)) << "sections up to the last were not all read";
        // Headings such as [03000] or [+3000] are not what the saver writes and must not raise the
        // highest number. In that case section 0 alone counts, and just kMaxItemsBeyondSections
        // empty items may follow it.
        EXPECT_LE(items, highest + 1 + kMaxItemsBeyondSections);
        EXPECT_LE(items, std::min(static_cast<std::size_t>(c.count), kMaxMenuItems));
        // The sections where they stand, every other item empty beside them.
        std::size_t position = 0;
        // The walk goes over siblings, so it meets roots only. Each section has parentIndex=-1 and
        // the missing ones take that over, so each item should be met here, at the position equal
        // to its section number.
        for (const MenuNode* n = read.tree.firstNode(); n; n = n->nextSibling(), ++position) {
            if (present.count(position))
                EXPECT_EQ(n->caption(), std::to_string(position));
            else
                ASSERT_EQ(n->data(), TMyRun{}) << "item " << position;
            ASSERT_FALSE(n->hasChildren()) << "item " << position;
        }
        // Equality with the node count shows that no item was hung anywhere but at the top.
        EXPECT_EQ(position, items);
        // Empty items are told to the callback as well, once each.
        EXPECT_EQ(read.status.size(), items);
    }
}

TEST(SaveMenuFile, KeepsWhatFollowsAZeroCharacter) {
    using namespace std::string_literals;
    // The texts with zeros carry the s suffix, which keeps their full length; made from a plain
    // literal, a string would end at the first zero.
    struct Case {
        const char* name;
        std::string damage; // lines after the first item
        std::string params; // of the last item
    } cases[] = {
        {"in a comment line", "; \0 written by another tool\r\n"s, "/check"},
        {"in a damaged block", "\0\0\xFF\0\r\n\0\r\n"s, "/check"},
        {"in a value", "", "/a\0b"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeFileSystem files;
        // The damage stands before Mail and GLOBAL. A reader that took the zero for the end of the
        // text would miss Count, and the next save would then write a menu without its items.
        files.files["M:\\menu.ini"] = "[0]\r\nname=Tools\r\nparentIndex=-1\r\n" + c.damage +
                                      "[1]\r\nname=Editor\r\nparentIndex=0\r\n"
                                      "[2]\r\nname=Mail\r\nparametr=" +
                                      c.params +
                                      "\r\nparentIndex=-1\r\n"
                                      "[GLOBAL]\r\nCount=3\r\nUpdateInterval=15\r\nIco=my.ico\r\n";
        MenuTree tree;
        ReadMenuItems(OpenIniFile(files, "M:\\menu.ini"), tree, [](const std::string&) {});
        EXPECT_EQ(Describe(tree), "Tools[Tools]{||}(Editor[Editor]{||}),Mail[Mail]{|" + c.params + "|}");
        SaveMenuFile(files, "M:\\menu.ini", tree); // as the launcher saves in setup mode
        const std::string saved = files.files["M:\\menu.ini"];
        // The section had no command and no pathCheck line. The save adds them after parentIndex,
        // so the old lines stay together and can be searched for as one piece.
        EXPECT_NE(saved.find("[2]\r\nname=Mail\r\nparametr=" + c.params + "\r\nparentIndex=-1\r\n"), std::string::npos);
        EXPECT_NE(saved.find("[GLOBAL]\r\nCount=3\r\nUpdateInterval=15\r\nIco=my.ico\r\n"), std::string::npos);
    }
}

TEST(SaveMenuFile, KeepsTheItemsAfterALongRunOfMissingSections) {
    test::FakeFileSystem files;
    // Sections 1 to 1999 are missing. They become empty roots after A, which fills the positions 1
    // to 1999 and makes the parent 1999 of Z a valid one.
    files.files["M:\\menu.ini"] = Item(0, "A", "-1") + Item(2000, "Z", "1999") + "[GLOBAL]\r\nCount=2001\r\n";
    MenuTree tree;
    ReadMenuItems(OpenIniFile(files, "M:\\menu.ini"), tree, [](const std::string&) {});
    ASSERT_EQ(tree.count(), 2001u);
    EXPECT_EQ(tree.nodeAt(2000).caption(), "Z");
    EXPECT_EQ(tree.nodeAt(2000).parent(), &tree.nodeAt(1999)); // the last of the empty items
    // The save gives the empty items sections too, so Z keeps its number 2000 and its parent keeps
    // 1999.
    SaveMenuFile(files, "M:\\menu.ini", tree);
    const IniImage saved(files.files["M:\\menu.ini"]);
    EXPECT_EQ(saved.readInteger("GLOBAL", "Count", 0), 2001);
    EXPECT_EQ(saved.readString("2000", "name", ""), "Z");
}

// Levels count from 0, so kMaxMenuDepth - 1 is the last one allowed. A plain chain down to that
// level has kMaxMenuDepth items, and the closing root makes one more. One level deeper, the
// chain's last item is refused and the reading stops, so the closing root is missing too:
// kMaxMenuDepth items.
TEST(ReadMenuItems, StopsAtAnItemThatWouldStandTooDeep) {
    // A chain, each item the last child of the one before, down to `deepest`, then a root. When
    // `detour` is set, the items first come in an order that only a hand-edited file has.
    struct Case {
        const char* name;
        bool detour;
        std::size_t deepest;
        std::size_t read;
    } cases[] = {
        {"just below the bound", false, kMaxMenuDepth - 2, kMaxMenuDepth},
        {"at the last level allowed", false, kMaxMenuDepth - 1, kMaxMenuDepth + 1},
        {"at the bound", false, kMaxMenuDepth, kMaxMenuDepth},
        {"above the bound", false, kMaxMenuDepth + 5, kMaxMenuDepth},
        {"hand-edited, at the last level allowed", true, kMaxMenuDepth - 1, kMaxMenuDepth + 2},
        {"hand-edited, at the bound", true, kMaxMenuDepth, kMaxMenuDepth + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the detour the chain starts at the root 0; with it, at B, hung below the root A
        // after the root C (A0 B1 C2), so that every later item lands inside the pre-order.
        std::string text = c.detour ? Item(0, "A", "-1") + Item(1, "C", "-1") + Item(2, "B", "0") : Item(0, "0", "-1");
        // The next section number, which is also the number of items written so far.
        int section = c.detour ? 3 : 1;
        std::size_t level = c.detour ? 1 : 0;
        // A position in the tree, not a section number. With the detour section 3 names position
        // 1, which is B, and lands at position 2, pushing C to 3; section 4 then names 2, and so
        // on, always two behind its own number.
        long long parent = c.detour ? 1 : 0;
        for (; level < c.deepest; ++level, ++parent)
            text += Item(section++, std::to_string(level + 1), std::to_string(parent));
        text += Item(section, "last", "-1");
        Read read(text + "[GLOBAL]\r\nCount=" + std::to_string(section + 1) + "\r\n");
        // Too great a depth ends the reading quietly, unlike an invalid index, which throws.
        EXPECT_EQ(read.error, std::nullopt);
        EXPECT_EQ(read.tree.count(), c.read);
        EXPECT_TRUE(test::Consistent(read.tree));
        std::size_t depth = 0;
        for (const MenuNode* n = read.tree.firstNode(); n; n = n->next())
            depth = std::max(depth, static_cast<std::size_t>(n->level()));
        // The deepest level reached is the one asked for, or the last allowed one when the chain
        // goes beyond it.
        EXPECT_EQ(depth, std::min(c.deepest, kMaxMenuDepth - 1));
    }
}

// The parent of item i in a file of an order that only hand editing gives; nothing for an item
// without a "parentIndex" line. `random` picks a node among those read so far.
using ParentOf = std::function<std::optional<int>(int i, std::mt19937& random)>;

std::string HandEdited(int items, const ParentOf& parentOf) {
    // The fixed seed makes the same file at each run, so a failing case can be repeated.
    std::mt19937 random(7);
    std::string text;
    for (int i = 0; i < items; ++i) {
        const std::optional<int> parent = parentOf(i, random);
        // A named string, because the string_view made from it on the next line must not outlive
        // its text.
        const std::string number = parent ? std::to_string(*parent) : std::string();
        text += Item(i, "n" + std::to_string(i), parent ? std::optional<std::string_view>(number) : std::nullopt);
    }
    return text + "[GLOBAL]\r\nCount=" + std::to_string(items) + "\r\n";
}

int Below(int n, std::mt19937& random) {
    // Needs n above 0, since the remainder by zero is undefined; the callers settle item 0 before
    // they come here. The result lies in 0..n-1, and when item i is read the tree has i nodes, so
    // Below(i, r) names a position that exists.
    return static_cast<int>(random() % static_cast<unsigned>(n));
}

TEST(ReadMenuItems, ReadsHandEditedOrdersAsAPlainReadingDoes) {
    struct Case {
        const char* name;
        int items;
        ParentOf parentOf;
    } cases[] = {
        {"all under the first of two roots", 600, [](int i, std::mt19937&) { return i < 2 ? -1 : 0; }},
        {"a chain, then items at alternating depths", 600,
         [](int i, std::mt19937&) { return i < 100 ? i - 1
                                           : i % 2 ? 99
                                                   : 0; }},
        {"any earlier node", 3000, [](int i, std::mt19937& r) { return i == 0 ? -1 : Below(i, r); }},
        {"roots, missing parents and earlier nodes mixed", 3000,
         [](int i, std::mt19937& r) -> std::optional<int> {
             // Drawn before item 0 is treated apart. Of eight values, one gives a root, one leaves
             // the parentIndex line out, and six pick an earlier position.
             const unsigned kind = r() % 8;
             if (i == 0 || kind == 0)
                 return -1;
             if (kind == 1)
                 return std::nullopt;
             return Below(i, r);
         }},
        {"the saver's order, then one item hung early, then the saver's order again", 2000,
         [](int i, std::mt19937&) { return i == 1000     ? 3
                                           : i % 10 == 0 ? -1
                                                         : i - 1; }},
        {"a parent that is not there after many hand-edited items", 1000,
         [](int i, std::mt19937& r) { return i == 0     ? -1
                                             : i == 900 ? 900
                                                        : Below(i, r); }},
        {"a chain deeper than a menu may be, after a hand edit", 1500,
         [](int i, std::mt19937&) { return i < 2    ? -1
                                           : i == 2 ? 0
                                                    : i - 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = HandEdited(c.items, c.parentOf);
        Read read(text);
        MenuTree plain;
        // The plain reading is the yardstick: it fills its own tree from the same text and reports
        // how it ended and how many names it told. In the last case item 2 goes under item 0,
        // ahead of item 1, so the 2 that item 3 names is item 1; both readings must see it so.
        const test::PlainReading expected = test::ReadPlainly(IniImage(text), plain);
        EXPECT_EQ(Describe(read.tree), Describe(plain));
        // Only an invalid index counts as an error. Item 900 with the parent 900 gives one, as the
        // positions end at 899; the chain that grows too deep does not.
        EXPECT_EQ(read.error.has_value(), expected.end == test::PlainEnd::InvalidIndex);
        EXPECT_EQ(read.status.size(), expected.told);
        EXPECT_TRUE(test::Consistent(read.tree));
    }
}

TEST(ReadMenuItems, MatchesNamesWithoutRegardToCaseAndKeepsValues) {
    // Blanks around keys and values are dropped, while quotation marks, inner blanks and the signs
    // = and ; inside a value stay.
    Read read("[0]\r\nNAME = Мои \"программы\" \r\nCOMMAND=  C:\\a b\\c.exe\r\nParametr=-x=1;y\r\n"
              "PATHCHECK=\r\nPARENTINDEX=-1\r\nname=Последний\r\n[global]\r\ncount=1\r\n"_cp);
    // An assertion that stops the test, because the next line asks for node 0.
    ASSERT_EQ(read.tree.count(), 1u);
    const MenuNode& n = read.tree.nodeAt(0);
    EXPECT_EQ(n.caption(), "Последний"_cp); // the last occurrence of a key
    EXPECT_EQ(n.data(), (TMyRun{std::string("Последний"_cp), "C:\\a b\\c.exe", "-x=1;y", ""}));
}

// A tree with every kind of field: Cyrillic names, inner blanks, quotation marks, signs of the
// format inside values, empty fields, and nesting several hundred levels deep.
void BuildRichTree(MenuTree& tree) {
    Build(tree,
          std::string("Сеть(Почта{\"C:\\Program Files\\Mail\\mail.exe\"|/a=1 ;b [c]|\\\\server\\share}(Вложенный)),"
                      "Пусто,Ёлка{%WINDIR%\\a b.exe||%TEMP%}"_cp));
    // The first part takes the positions 0 to 4, so "deep" stands at 5.
    MenuNode* parent = &tree.addChild(nullptr, "deep");
    // A leaf before each link of the chain keeps positions apart from levels: "side 1" is 6,
    // "level 1" is 7, and level n stands at 5 + 2n, up to 603 for level 299. A parentIndex mixed
    // up with a depth would show.
    for (int level = 1; level < 300; ++level) {
        // The record's name "side" differs from the caption "side 1" on purpose of the comparison:
        // the file must get the caption.
        tree.addChild(parent, "side " + std::to_string(level), TMyRun{"side", "s.exe", "", ""});
        parent = &tree.addChild(parent, "level " + std::to_string(level),
                                TMyRun{"level " + std::to_string(level), "c" + std::to_string(level), "p", ""});
    }
    tree.addChild(nullptr, "last");
}

TEST(MenuFile, RoundTripsAtAnyDepth) {
    MenuTree tree;
    BuildRichTree(tree);
    TempDir dir;
    StdFileSystem files;
    const std::string path = dir / std::string("Меню\\menu.ini"_cp);
    // The folder has to exist first; a save into a missing folder fails with FileCreateError.
    test::MakeFolder(dir / std::string("Меню"_cp));
    SaveMenuFile(files, path, tree);
    MenuTree back;
    ReadMenuItems(OpenIniFile(files, path), back, [](const std::string&) {});
    // The reader gives each record the name that the writer took from the caption.
    MenuTree expected;
    for (const MenuNode* n = tree.firstNode(); n; n = n->next()) {
        TMyRun run = n->data();
        run.Name = n->caption();
        // Nodes are copied in pre-order, so a parent is copied before its children and has the
        // same position in both trees. That makes its index in the source usable in the copy while
        // the copy is still growing.
        MenuNode* parent =
            n->parent() ? &expected.nodeAt(static_cast<long long>(tree.absoluteIndex(*n->parent()))) : nullptr;
        expected.addChild(parent, n->caption(), run);
    }
    EXPECT_EQ(Describe(back), Describe(expected));
    EXPECT_EQ(back.count(), tree.count());
    EXPECT_TRUE(test::Consistent(back));
}

TEST(OpenIniFile, GivesAnEmptyImageForAMissingFile) {
    TempDir dir;
    StdFileSystem files;
    // A missing file is no error, which is what lets SaveMenuFile create a new menu with the same
    // call that opens an old one.
    EXPECT_EQ(OpenIniFile(files, dir / "none.ini").sectionCount(), 0u);
    test::WriteFile(dir / "menu.ini", "[GLOBAL]\r\nCount=1\r\n");
    EXPECT_EQ(OpenIniFile(files, dir / "menu.ini").readInteger("GLOBAL", "Count", 0), 1);
}

// The save merges into what it has read. If a file that exists but cannot be read were treated as
// an empty one, the write would wipe its foreign keys and sections, so the error has to come
// before any write.
TEST(SaveMenuFile, AFileThatCannotBeReadIsNotWritten) {
    TempDir dir;
    StdFileSystem files;
    MenuTree tree;
    Build(tree, kExampleTree);
    // A folder in the place of the file.
    const std::string folder = dir / "menu.ini";
    test::MakeFolder(folder);
    try {
        SaveMenuFile(files, folder, tree);
        ADD_FAILURE() << "no error";
    } catch (const FileOpenError& e) {
        // rfind with the position 0 tests for a prefix. The reason after it comes from the system
        // and is left out of the comparison.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"" + folder + "\". ", 0), 0u) << e.what();
    }
    EXPECT_TRUE(test::Listing(folder).empty());
    EXPECT_EQ(test::Listing(dir.path()), Lines{"menu.ini"});
    // A file that the system refuses to read.
    test::FakeFileSystem fake;
    fake.files["M:\\menu.ini"] = "[GLOBAL]\r\nCount=0\r\n";
    // The hook runs before an operation takes effect and lets the others through, so fileExists
    // still answers that the file is there.
    fake.before = [](std::string_view operation, const std::string& path) {
        if (operation == "readFile")
            throw CannotOpenFile(path,
                                 "The process cannot access the file because it is being used by another process");
    };
    EXPECT_THROW(SaveMenuFile(fake, "M:\\menu.ini", tree), FileOpenError);
    // The list of calls ends with the refused read: no write was even tried.
    EXPECT_EQ(fake.calls, (Lines{"fileExists M:\\menu.ini", "readFile M:\\menu.ini"}));
    EXPECT_EQ(fake.files["M:\\menu.ini"], "[GLOBAL]\r\nCount=0\r\n");
}

TEST(SaveMenuFile, AFailedWriteLeavesTheOldFileAsItWas) {
    TempDir dir;
    StdFileSystem files;
    MenuTree tree;
    Build(tree, kExampleTree);
    // The folder is missing.
    const std::string nowhere = dir / "missing\\menu.ini";
    try {
        SaveMenuFile(files, nowhere, tree);
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + nowhere + "\". ", 0), 0u) << e.what();
    }
    // The file exists, but no new file can be created beside it: its name is so long that no
    // longer name fits into the folder.
    const std::string old = "[GLOBAL]\r\nCount=0\r\nUpdateInterval=5\r\n";
    const std::string name = std::string(230, 'm') + ".ini";
    const std::string path = dir / name;
    test::WriteFile(path, old);
    EXPECT_THROW(SaveMenuFile(files, path, tree), FileCreateError);
    EXPECT_EQ(test::ReadFile(path), old);
    // The old name alone in the folder: the failed attempt left nothing behind.
    EXPECT_EQ(test::Listing(dir.path()), Lines{name});
}

TEST(SaveMenuFile, AFailingGlobalsWriterLeavesTheFileUntouched) {
    TempDir dir;
    StdFileSystem files;
    MenuTree tree;
    Build(tree, kExampleTree);
    const std::string path = dir / "menu.ini";
    const std::string old = "; old menu\r\n[GLOBAL]\r\nCount=0\r\nUpdateInterval=5\r\n";
    test::WriteFile(path, old);
    // A blank after the number is refused, though blanks before it are accepted further down.
    for (const char* interval : {"ten", "", "10 ", "1 0"}) {
        try {
            SaveMenuFile(files, path, tree, ConfiguratorGlobals(interval, "kvilon.ico"));
            ADD_FAILURE() << "no error for '" << interval << "'";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(interval) + "' is not a valid integer value");
        }
        // Checked after each bad value. The callback had its chance to change the image, but the
        // image reaches the disk only after the callback has returned.
        EXPECT_EQ(test::ReadFile(path), old);
    }
    // The same holds for a file that does not exist yet: the listing below must not show new.ini.
    EXPECT_THROW(SaveMenuFile(files, dir / "new.ini", tree, ConfiguratorGlobals("x", "")), ConvertError);
    EXPECT_EQ(test::Listing(dir.path()), Lines{"menu.ini"});
    // Blanks before the number are allowed, and hexadecimal.
    SaveMenuFile(files, path, tree, ConfiguratorGlobals("  0x1E", std::string("стандарт.ico"_cp)));
    const IniImage saved(test::ReadFile(path));
    // The number is stored in decimal whatever its spelling in the field: 0x1E is 16 + 14 = 30.
    EXPECT_EQ(saved.readString("GLOBAL", "UpdateInterval", ""), "30");
    EXPECT_EQ(saved.readString("GLOBAL", "Ico", ""), "стандарт.ico"_cp);
}

} // namespace
} // namespace kv
