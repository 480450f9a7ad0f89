#include "core/menu_file.h"

#include "core/cp1251.h"
#include "core/integer_text.h"
#include "fixtures.h"
#include "tests/common/example_menu.h"

#include <gtest/gtest.h>

#include <optional>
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
constexpr const char* kExampleTree = "Tools(Editor{%SystemRoot%\\notepad.exe}),Mail{D:\\Mail\\mail.exe|/check|D:\\Mail}";

const std::string& kExampleItems = test::kExampleMenuItems;

// What the configurator adds in GLOBAL from its two fields.
std::function<void(IniImage&)> ConfiguratorGlobals(std::string interval, std::string icon) {
    return [=](IniImage& ini) {
        ini.writeInteger("GLOBAL", "UpdateInterval", StrToInt(interval));
        ini.writeString("GLOBAL", "Ico", icon);
    };
}

// Reads the items of a menu file text into a fresh tree.
struct Read {
    MenuTree tree;
    Lines status;
    std::optional<std::string> error;
    explicit Read(std::string_view text) {
        try {
            ReadMenuItems(IniImage(std::string(text)), tree, [this](const std::string& name) { status.push_back(name); });
        } catch (const InvalidIndexError& e) {
            error = e.what();
        }
    }
};

// An item section: the name, and the parentIndex line unless it is left out.
std::string Item(int index, std::string_view name, std::optional<std::string_view> parentIndex) {
    std::string text = "[" + std::to_string(index) + "]\r\nname=" + std::string(name) + "\r\n";
    if (parentIndex)
        text += "parentIndex=" + std::string(*parentIndex) + "\r\n";
    return text;
}

TEST(SaveMenuFile, WritesTheExampleFileByteForByte) {
    TempDir dir;
    StdFileSystem files;
    MenuTree tree;
    Build(tree, kExampleTree);
    const std::string path = dir / "menu.ini";
    SaveMenuFile(files, path, tree, ConfiguratorGlobals("10", "kvilon.ico"));
    EXPECT_EQ(test::ReadFile(path), kExampleItems + test::kExampleConfiguratorGlobal);
    // The launcher writes no fields of its own.
    const std::string launcher = dir / "launcher.ini";
    SaveMenuFile(files, launcher, tree);
    EXPECT_EQ(test::ReadFile(launcher), kExampleItems + "[GLOBAL]\r\nCount=3\r\n\r\n");
    EXPECT_EQ(test::Listing(dir.path()), (Lines{"launcher.ini", "menu.ini"}));
}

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
    Read back(test::ReadFile(path));
    EXPECT_EQ(Shape(back.tree), "Mail,Notes");
}

TEST(SaveMenuFile, AShrunkMenuLeavesStaleSectionsThatTheReaderIgnores) {
    TempDir dir;
    StdFileSystem files;
    const std::string path = dir / "menu.ini";
    MenuTree ten;
    Build(ten, "0,1,2(3,4),5,6,7,8,9");
    SaveMenuFile(files, path, ten);
    MenuTree eight;
    Build(eight, "a(b,c(d)),e,f,g,h");
    SaveMenuFile(files, path, eight);
    const IniImage ini(test::ReadFile(path));
    EXPECT_EQ(ini.readString("8", "name", ""), "8");
    EXPECT_EQ(ini.readString("9", "name", ""), "9");
    EXPECT_EQ(ini.readInteger("GLOBAL", "Count", 0), 8);
    EXPECT_EQ(Shape(Read(ini.text()).tree), "a(b,c(d)),e,f,g,h");
    // An empty tree writes Count 0 and reads back empty, whatever sections the file still holds.
    SaveMenuFile(files, path, MenuTree());
    EXPECT_EQ(IniImage(test::ReadFile(path)).readString("GLOBAL", "Count", ""), "0");
    Read empty(test::ReadFile(path));
    EXPECT_TRUE(empty.tree.empty());
    EXPECT_TRUE(empty.status.empty());
}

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
        SaveNodesToIni(ini, tree, &test::Find(tree, c.from));
        const IniImage written(ini.text());
        Lines sections;
        for (int i = 0; i < 6; ++i)
            if (const IniSection* s = written.section(std::to_string(i)))
                sections.push_back(std::to_string(i) + " " + std::string(*s->find("name")) + " " +
                                   std::string(*s->find("parentIndex")));
        EXPECT_EQ(sections, c.sections);
        EXPECT_EQ(written.sectionCount(), c.sections.size());
    }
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
        Read read(items + c.global);
        EXPECT_EQ(Shape(read.tree), c.shape);
        EXPECT_EQ(read.error, std::nullopt);
    }
}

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
         Item(0, "A", "-1") + Item(1, "B", "0") + Item(2, "C", std::nullopt), 3, "A(B,C)", {}},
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
        Read read(c.items + "[GLOBAL]\r\nCount=" + std::to_string(c.count) + "\r\n");
        EXPECT_EQ(Shape(read.tree), c.shape);
        EXPECT_EQ(read.error, c.error);
        EXPECT_TRUE(test::Consistent(read.tree));
    }
    // The name of the item that stopped the reading was shown.
    Read stopped(Item(0, "A", "-1") + Item(1, "B", "-2") + Item(2, "C", "-1") + "[GLOBAL]\r\nCount=3\r\n");
    EXPECT_EQ(stopped.status, (Lines{"A", "B"}));
}

TEST(ReadMenuItems, ResolvesParentIndexAgainstTheTreeBuiltSoFar) {
    // A hand-edited file: D names the root A although C stands after it, so D lands inside the
    // pre-order and every later number counts D:  A0 B1 D2 C3 ..., then A0 B1 D2 F3 C4 E5 ...
    const std::string text = Item(0, "A", "-1") + Item(1, "B", "0") + Item(2, "C", "-1") + Item(3, "D", "0") +
                             Item(4, "E", "3") +  // index 3 is C now
                             Item(5, "F", "2") +  // index 2 is D
                             Item(6, "G", "4") +  // A B D F C: index 4 is C
                             Item(7, "H", "6") +  // A B D F C E G: index 6 is G
                             Item(8, "I", std::nullopt) + // 6 again, still G
                             Item(9, "J", "9") +  // the tree has nine nodes, A..I: index 9 is none
                             "[GLOBAL]\r\nCount=10\r\n";
    Read read(text);
    EXPECT_EQ(Shape(read.tree), "A(B,D(F)),C(E,G(H,I))");
    EXPECT_EQ(read.error, "Invalid index");
    EXPECT_TRUE(test::Consistent(read.tree));
}

TEST(ReadMenuItems, BoundsTheEmptyItemsOfACountFarAboveTheSections) {
    for (const std::string& others : {std::string(), std::string("[Other]\r\nk=v\r\n[More]\r\n")}) {
        SCOPED_TRACE(others);
        Read read(others + "[GLOBAL]\r\nCount=2000000000\r\n" + Item(0, "A", "-1") + Item(1, "B", "0"));
        ASSERT_EQ(read.tree.count(), 2 + kMaxItemsBeyondSections);
        EXPECT_EQ(read.error, std::nullopt);
        MenuNode& a = read.tree.nodeAt(0);
        std::size_t children = 0;
        for (MenuNode* n = a.firstChild(); n; n = n->nextSibling(), ++children) {
            if (children > 0) {
                EXPECT_EQ(n->data(), TMyRun{}) << "child " << children;
            }
        }
        EXPECT_EQ(children, 1 + kMaxItemsBeyondSections); // all under the parent of the item before
        EXPECT_EQ(read.status.size(), 2 + kMaxItemsBeyondSections);
    }
}

TEST(ReadMenuItems, MatchesNamesWithoutRegardToCaseAndKeepsValues) {
    Read read("[0]\r\nNAME = Мои \"программы\" \r\nCOMMAND=  C:\\a b\\c.exe\r\nParametr=-x=1;y\r\n"
              "PATHCHECK=\r\nPARENTINDEX=-1\r\nname=Последний\r\n[global]\r\ncount=1\r\n"_cp);
    ASSERT_EQ(read.tree.count(), 1u);
    const MenuNode& n = read.tree.nodeAt(0);
    EXPECT_EQ(n.caption(), "Последний"_cp); // the last occurrence of a key
    EXPECT_EQ(n.data(), (TMyRun{std::string("Последний"_cp), "C:\\a b\\c.exe", "-x=1;y", ""}));
}

// A tree with every kind of field: Cyrillic names, inner blanks, quotation marks, signs of the
// format inside values, empty fields, and nesting several hundred levels deep.
void BuildRichTree(MenuTree& tree) {
    Build(tree, std::string("Сеть(Почта{\"C:\\Program Files\\Mail\\mail.exe\"|/a=1 ;b [c]|\\\\server\\share}(Вложенный)),"
                            "Пусто,Ёлка{%WINDIR%\\a b.exe||%TEMP%}"_cp));
    MenuNode* parent = &tree.addChild(nullptr, "deep");
    for (int level = 1; level < 300; ++level) {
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
    test::MakeFolder(dir / std::string("Меню"_cp));
    SaveMenuFile(files, path, tree);
    MenuTree back;
    ReadMenuItems(OpenIniFile(files, path), back, [](const std::string&) {});
    // The reader gives each record the name that the writer took from the caption.
    MenuTree expected;
    for (const MenuNode* n = tree.firstNode(); n; n = n->next()) {
        TMyRun run = n->data();
        run.Name = n->caption();
        MenuNode* parent = n->parent() ? &expected.nodeAt(static_cast<long long>(tree.absoluteIndex(*n->parent())))
                                       : nullptr;
        expected.addChild(parent, n->caption(), run);
    }
    EXPECT_EQ(Describe(back), Describe(expected));
    EXPECT_EQ(back.count(), tree.count());
    EXPECT_TRUE(test::Consistent(back));
}

TEST(OpenIniFile, GivesAnEmptyImageForAMissingFile) {
    TempDir dir;
    StdFileSystem files;
    EXPECT_EQ(OpenIniFile(files, dir / "none.ini").sectionCount(), 0u);
    test::WriteFile(dir / "menu.ini", "[GLOBAL]\r\nCount=1\r\n");
    EXPECT_EQ(OpenIniFile(files, dir / "menu.ini").readInteger("GLOBAL", "Count", 0), 1);
}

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
        EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"" + folder + "\". ", 0), 0u) << e.what();
    }
    EXPECT_TRUE(test::Listing(folder).empty());
    EXPECT_EQ(test::Listing(dir.path()), Lines{"menu.ini"});
    // A file that the system refuses to read.
    test::FakeFileSystem fake;
    fake.files["M:\\menu.ini"] = "[GLOBAL]\r\nCount=0\r\n";
    fake.before = [](std::string_view operation, const std::string& path) {
        if (operation == "readFile")
            throw CannotOpenFile(path, "The process cannot access the file because it is being used by another process");
    };
    EXPECT_THROW(SaveMenuFile(fake, "M:\\menu.ini", tree), FileOpenError);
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
    for (const char* interval : {"ten", "", "10 ", "1 0"}) {
        try {
            SaveMenuFile(files, path, tree, ConfiguratorGlobals(interval, "kvilon.ico"));
            ADD_FAILURE() << "no error for '" << interval << "'";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(interval) + "' is not a valid integer value");
        }
        EXPECT_EQ(test::ReadFile(path), old);
    }
    EXPECT_THROW(SaveMenuFile(files, dir / "new.ini", tree, ConfiguratorGlobals("x", "")), ConvertError);
    EXPECT_EQ(test::Listing(dir.path()), Lines{"menu.ini"});
    // Blanks before the number are allowed, and hexadecimal.
    SaveMenuFile(files, path, tree, ConfiguratorGlobals("  0x1E", std::string("стандарт.ico"_cp)));
    const IniImage saved(test::ReadFile(path));
    EXPECT_EQ(saved.readString("GLOBAL", "UpdateInterval", ""), "30");
    EXPECT_EQ(saved.readString("GLOBAL", "Ico", ""), "стандарт.ico"_cp);
}

} // namespace
} // namespace kv
