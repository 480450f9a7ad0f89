/*
 * Checks how an INI text is parsed into sections and keys, looked up, changed and written back.
 * Most tests build an IniImage from a literal text, read it through Value() or the readers, and
 * compare text() with the exact bytes expected. Two rules run through them: names match without
 * regard to case, and the last occurrence of a section or key is the one that counts. Later tests
 * hold references to sections while the image grows, since writers work through such references.
 * Values are expected in Windows-1251, hence the _cp literals for Cyrillic.
 */
#include "core/ini_image.h"

#include "core/cp1251.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kv {
namespace {

// Tells a missing name (nullopt) from a key with an empty value (""), which readString with a
// default cannot do by itself. The result is a copy, so it may outlive the image, as it must when
// the image passed in is a temporary.
std::optional<std::string> Value(const IniImage& ini, std::string_view section, std::string_view key) {
    // Only one section is consulted: if the name occurs twice, a key that stands only in the
    // earlier occurrence is reported as missing.
    const IniSection* s = ini.section(section);
    if (!s)
        return std::nullopt;
    if (auto v = s->find(key))
        return std::string(*v);
    return std::nullopt;
}

TEST(IniImage, ReadsLinesAsTheFileFormatHasThem) {
    using namespace std::string_literals;
    // One text and one question put to it. An empty optional as the value means the key must not
    // be found at all, while "" means it is there with nothing after the equals sign. The texts
    // with a zero character need the s suffix: a plain literal would be cut at the first zero when
    // converted to std::string.
    struct Case {
        const char* name;
        std::string text;
        std::string section, key;
        std::optional<std::string> value;
    } cases[] = {
        {"plain", "[s]\r\nk=v\r\n", "s", "k", "v"},
        {"blanks and control characters stripped at both ends",
         " \t\x01[ main ] \x1f\r\n \x02 Menu Path \t=\t C:\\a  b \x03\x04\r\n", "main", "Menu Path", "C:\\a  b"},
        {"quotation marks stay", "[s]\r\nk= \"a b\" \r\n", "s", "k", "\"a b\""},
        {"value holds further signs", "[s]\r\nk=a=b=\r\n", "s", "k", "a=b="},
        {"empty value", "[s]\r\nk=\r\n", "s", "k", ""},
        {"empty key", "[s]\r\n=v\r\n", "s", "", "v"},
        {"comment", "[s]\r\n;k=v\r\n", "s", ";k", std::nullopt},
        {"comment after blanks", "[s]\r\n  ;k=v\r\n", "s", ";k", std::nullopt},
        {"a semicolon inside is no comment", "[s]\r\nk=v;w\r\n", "s", "k", "v;w"},
        {"line without equals sign", "[s]\r\nk\r\nk2=v\r\n", "s", "k", std::nullopt},
        {"lines before the first section", "k=v\r\n[s]\r\n", "s", "k", std::nullopt},
        {"empty lines", "\r\n\r\n[s]\r\n\r\n\r\nk=v\r\n\r\n", "s", "k", "v"},
        {"unclosed bracket is a key line", "[s]\r\n[t=1\r\n", "s", "[t", "1"},
        {"bracket not at the end opens nothing", "[s]\r\n[t]x=1\r\n", "s", "[t]x", "1"},
        {"empty section name", "[]\r\nk=v\r\n", "", "k", "v"},
        {"lone CR and lone LF end lines", "[s]\rk=v\nj=w", "s", "j", "w"},
        {"last line without an end", "[s]\r\nk=v", "s", "k", "v"},
        {"section names ignore case", "[MaIn]\r\nk=v\r\n", "MAIN", "k", "v"},
        {"key names ignore case", "[s]\r\nMenuPath=v\r\n", "s", "menupath", "v"},
        {"Cyrillic names ignore case", std::string("[Раздел Ёлки]\r\nКлюч=значение\r\n"_cp),
         std::string("рАЗДЕЛ ёЛКИ"_cp), std::string("КЛЮЧ"_cp), std::string("значение"_cp)},
        {"the last occurrence of a key wins", "[s]\r\nk=1\r\nK=2\r\nk=3\r\n", "s", "k", "3"},
        {"the last occurrence of a section wins", "[s]\r\nk=1\r\n[t]\r\n[S]\r\nk=2\r\n", "s", "k", "2"},
        {"a key only in an earlier occurrence of the section", "[s]\r\nj=1\r\n[s]\r\nk=2\r\n", "s", "j", std::nullopt},
        // A zero character is a character like any other: what follows it is read.
        {"a zero in a comment line", "[s]\r\n; written by \0 a tool\r\nk=v\r\n"s, "s", "k", "v"},
        {"a zero in a value", "[s]\r\nk=a\0b\r\nj=w\r\n"s, "s", "k", "a\0b"s},
        {"the key after a value with a zero", "[s]\r\nk=a\0b\r\nj=w\r\n"s, "s", "j", "w"},
        {"a line of zeros", "[s]\r\n\0\0\0\r\nk=v\r\n"s, "s", "k", "v"},
        {"zeros at the ends stripped as control characters", "[s]\r\n\0k\0=\0v\0\r\n"s, "s", "k", "v"},
        {"a zero in a section name", "[a\0b]\r\nk=v\r\n"s, "a\0b"s, "k", "v"},
        {"a section after a block of zeros", "[s]\r\nk=\0\0\xFF\0\r\n[t]\r\nk=v\r\n"s, "t", "k", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IniImage ini(c.text);
        EXPECT_EQ(Value(ini, c.section, c.key), c.value);
        // text() drops comments and stray lines and trims blanks, so the second image is parsed
        // from other bytes than the first. The answer must be the same, also for names and values
        // holding zeros.
        EXPECT_EQ(Value(IniImage(ini.text()), c.section, c.key), c.value); // and as written back
    }
}

TEST(IniImage, IndexesTheSectionsALongRunOfBracketsHolds) {
    // Millions of '[' open no section but the headers among them; the image holds just those.
    const std::string run(3'000'000, '[');
    // Only three lines are headers, because a header needs both the opening bracket and a closing
    // one at its end: [a], the run closed by "]", and the second [a]. The bare runs, "[" and "[["
    // have no closing bracket and no equals sign, so they are neither section nor key. The last
    // run also has no line end.
    const std::string text = run + "\r\n[a]\r\nk=1\r\n" + run + "]\r\nk=2\r\n[\r\n[[\r\n[a]\r\nj=3\r\n" + run;
    const IniImage ini(text);
    // The checks below index sections 0 to 2, so the test must stop here if there are fewer.
    ASSERT_EQ(ini.sectionCount(), 3u);
    EXPECT_EQ(ini.sectionAt(0).name(), "a");
    // The first bracket is the header's own, so the name is the run less one: 2,999,999 brackets.
    EXPECT_EQ(ini.sectionAt(1).name(), run.substr(1));
    EXPECT_EQ(ini.sectionAt(2).name(), "a");
    EXPECT_EQ(Value(ini, "a", "j"), "3"); // the last occurrence
    // k=1 stands in the first [a] only; the lookup uses the last one and does not fall back.
    EXPECT_EQ(Value(ini, "a", "k"), std::nullopt);
    EXPECT_EQ(Value(ini, run.substr(1), "k"), "2");
    // The full run of 3,000,000 brackets is one longer than the name of the section, and the lone
    // "[" line opened nothing, so neither name may be found.
    EXPECT_EQ(ini.section(run), nullptr);
    EXPECT_EQ(ini.section("["), nullptr);
}

// Each case writes "x" to a key that is already there in another spelling or layout. The value is
// replaced on the line where the key stands and the key takes the caller's spelling, but the
// section header keeps the one from the file. The written form has no blanks around the key or the
// equals sign, and an empty line follows the section.
TEST(IniImage, AWrittenKeyTakesTheWritersSpelling) {
    struct Case {
        const char* name;
        std::string text;
        std::string section, key;
        std::string written;
    } cases[] = {
        {"capitals", "[GLOBAL]\r\nCOUNT=2\r\n", "GLOBAL", "Count", "[GLOBAL]\r\nCount=x\r\n\r\n"},
        {"small letters", "[GLOBAL]\r\nupdateinterval=20\r\n", "GLOBAL", "UpdateInterval",
         "[GLOBAL]\r\nUpdateInterval=x\r\n\r\n"},
        {"the same spelling", "[0]\r\nname=a\r\n", "0", "name", "[0]\r\nname=x\r\n\r\n"},
        {"blanks around the key", "[0]\r\n  PARENTINDEX = 0\r\n", "0", "parentIndex", "[0]\r\nparentIndex=x\r\n\r\n"},
        {"Cyrillic", std::string("[s]\r\nИМЯ=а\r\n"_cp), "s", std::string("Имя"_cp),
         std::string("[s]\r\nИмя=x\r\n\r\n"_cp)},
        {"the section keeps its own", "[global]\r\nCount=2\r\n", "GLOBAL", "count", "[global]\r\ncount=x\r\n\r\n"},
        {"only the last occurrence of the key", "[s]\r\nNAME=1\r\nk=2\r\nName=3\r\n", "s", "name",
         "[s]\r\nNAME=1\r\nk=2\r\nname=x\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniImage ini(c.text);
        ini.writeString(c.section, c.key, "x");
        EXPECT_EQ(ini.text(), c.written);
        // Reading back by the same names proves that the respelled line is still the one the
        // lookup finds.
        EXPECT_EQ(ini.readString(c.section, c.key, ""), "x");
    }
}

TEST(IniImage, LastOccurrenceWinsAlsoInLongSections) {
    // Long sections are looked up through an index, short ones by scanning: both must agree.
    std::string text = "[s]\r\n";
    // A hundred keys make the section long enough for the indexed lookup; key7 then occurs twice,
    // as key7=7 here and as KEY7=last after the loop.
    for (int i = 0; i < 100; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    text += "KEY7=last\r\n";
    IniImage ini(text);
    EXPECT_EQ(Value(ini, "s", "key7"), "last");
    EXPECT_EQ(Value(ini, "s", "Key99"), "99");
    // One past the last key, so the index must also answer correctly for a name it does not hold.
    EXPECT_EQ(Value(ini, "s", "key100"), std::nullopt);
    // Writes after the index exists: in place for a known key, appended for a new one.
    ini.writeString("s", "key7", "changed");
    ini.writeString("s", "new", "n");
    EXPECT_EQ(Value(ini, "s", "KEY7"), "changed");
    EXPECT_EQ(Value(ini, "s", "NEW"), "n");
    const std::string written = ini.text();
    EXPECT_NE(written.find("\r\nkey7=7\r\n"), std::string::npos); // the earlier line stays as it was
    // The changed line was KEY7=last: it stays in its place but is now spelled key7. The new key
    // follows it directly, before the empty line that closes the section.
    EXPECT_NE(written.find("\r\nkey7=changed\r\nnew=n\r\n\r\n"), std::string::npos);
    // A fresh parse has to agree with the image that was written to, so the order of the lines
    // must still put the changed one last.
    EXPECT_EQ(Value(IniImage(written), "s", "key7"), "changed");
}

// Erasing takes out every line of the key, whatever its case. If only the last were removed, the
// earlier one would become the last occurrence and its old value would come back to life.
TEST(IniImage, ErasesEveryLineOfAKeyInShortAndLongSections) {
    // Three further keys give a short section that is scanned, forty a long one that is looked up
    // through the index.
    for (int keys : {3, 40}) {
        SCOPED_TRACE(keys);
        std::string text = "[s]\r\nCondition=first\r\n";
        for (int i = 0; i < keys; ++i)
            text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
        // The repeated key1 stands behind the second condition line, so its position shifts when
        // the lines before it go. The lookup must still give "last" and not the earlier key1=1.
        // The section [t] has the same key, to show that the erasure stays within one section.
        text += "condition=second\r\nkey1=last\r\n[t]\r\ncondition=other\r\n";
        IniImage ini(text);
        // This reference is used again after writeString below, so the section must stay at its
        // address through both the erasure and the write.
        IniSection& s = ini.writableSection("S");
        ini.eraseKey(s, "CONDITION");
        EXPECT_EQ(Value(ini, "s", "condition"), std::nullopt);
        EXPECT_EQ(Value(ini, "s", "key1"), "last");
        // The last numbered key, key2 or key39, stands between the two erased lines and must still
        // be found at its new position.
        EXPECT_EQ(Value(ini, "s", "key" + std::to_string(keys - 1)), std::to_string(keys - 1));
        EXPECT_EQ(Value(ini, "t", "condition"), "other");
        ini.writeString("s", "condition", "new");
        EXPECT_EQ(Value(ini, "s", "condition"), "new");
        const std::string written = ini.text();
        EXPECT_EQ(written.find("first"), std::string::npos);
        EXPECT_EQ(written.find("second"), std::string::npos);
        // With no condition line left, the write appends at the end of the section instead of
        // going back to the former place.
        EXPECT_NE(written.find("key1=last\r\ncondition=new\r\n\r\n[t]"), std::string::npos);
        // A key that the section lacks leaves it as it was.
        const std::string before = ini.text();
        ini.eraseKey(s, "missing");
        EXPECT_EQ(ini.text(), before);
    }
}

// A key that is present with an empty value gives "", not the default. Quotation marks are part of
// the value and are returned with it. A missing key, a missing section and an empty image all give
// the default.
TEST(IniImage, ReadStringGivesTheDefaultOnlyForMissingNames) {
    const IniImage ini("[main]\r\nMenuPath=\r\nName=\"x\"\r\n");
    EXPECT_EQ(ini.readString("main", "MenuPath", "default"), "");
    EXPECT_EQ(ini.readString("main", "Name", "default"), "\"x\"");
    EXPECT_EQ(ini.readString("main", "Other", "default"), "default");
    EXPECT_EQ(ini.readString("other", "Name", "default"), "default");
    EXPECT_EQ(IniImage().readString("main", "Name", "d"), "d");
}

// The whole value has to be a number, or the default 99 is returned. Hexadecimal, after 0x or $,
// may fill 32 bits and is taken as their signed reading: $FFFFFFFF is -1 and 0x80000000 is
// INT32_MIN, while $100000000 needs a 33rd bit and gives the default. Decimal must lie within the
// signed range, so 2147483648 is refused although the same bits are accepted in hexadecimal.
TEST(IniImage, ReadIntegerTakesDecimalAndHexadecimalWholeNumbers) {
    struct Case {
        const char* value;
        std::int32_t expected;
    } cases[] = {
        {"10", 10},
        {"0", 0},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {" 12 ", 12}, // blanks around the value go on reading the line
        {"0x1F", 31},
        {"0X1f", 31},
        {"$ff", 255},
        {"$FFFFFFFF", -1},
        {"0x80000000", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        // everything else gives the default
        {"", 99},
        {"abc", 99},
        {"12abc", 99},
        {"1 2", 99},
        {"1.5", 99},
        {"0x", 99},
        {"$", 99},
        {"0xG", 99},
        {"$100000000", 99},
        {"2147483648", 99},
        {"-2147483649", 99},
        {"--1", 99},
        {"+", 99},
        {"-", 99},
        {"x10", 99},
        {"1e3", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("value '") + c.value + "'");
        const IniImage ini(std::string("[s]\r\nk=") + c.value + "\r\n");
        EXPECT_EQ(ini.readInteger("s", "k", 99), c.expected);
    }
    const IniImage ini("[s]\r\nk=1\r\n");
    // A missing key and a missing section give the caller's default unchanged, a negative one
    // included.
    EXPECT_EQ(ini.readInteger("s", "missing", 42), 42);
    EXPECT_EQ(ini.readInteger("t", "k", -42), -42);
}

TEST(IniImage, WritesInPlaceOrAtTheEndAndNewSectionsLast) {
    // The text holds what the image does not keep: lines before the first section, comments and a
    // line without an equals sign. They are gone from the written text, "b = 2 " comes back as
    // "b=2", and each section ends with one empty line.
    IniImage ini("; header comment\r\n"
                 "stray=line\r\n"
                 "[First]\r\n"
                 "a=1\r\n"
                 "; inner comment\r\n"
                 "b = 2 \r\n"
                 "no equals sign\r\n"
                 "\r\n"
                 "[Second]\r\n"
                 "c=3\r\n");
    ini.writeString("FIRST", "A", "one"); // in place, in the writer's spelling
    ini.writeString("first", "z", "new"); // at the end of its section
    ini.writeInteger("Third", "n", -12);  // a new section at the end of the file
    ini.writeString("second", "c", "");   // an empty value
    EXPECT_EQ(ini.text(), "[First]\r\n"
                          "A=one\r\n"
                          "b=2\r\n"
                          "z=new\r\n"
                          "\r\n"
                          "[Second]\r\n"
                          "c=\r\n"
                          "\r\n"
                          "[Third]\r\n"
                          "n=-12\r\n"
                          "\r\n");
    // The value was written as an integer under Third/n and is found in another case, so new
    // sections and keys follow the same name rules as parsed ones.
    EXPECT_EQ(ini.readInteger("third", "N", 0), -12);
    EXPECT_EQ(ini.readString("first", "a", ""), "one");
}

// A writer that keeps views writes the same lines as one that copies, and its texts are the
// caller's own: a save of a large menu copies none of its values into the image.
TEST(IniImage, AViewWriteWritesTheSameLinesAndKeepsTheCallersText) {
    // Declared ahead of the image, so that these texts outlive it: in view mode the image points
    // into them instead of owning copies.
    const std::string respelled = "A", kept = "one", added = "z", empty;
    for (const bool views : {false, true}) {
        SCOPED_TRACE(views ? "views" : "copies");
        IniImage ini("[First]\r\na=1\r\nb=2\r\n");
        IniSection& first = ini.writableSection("first");
        const auto write = [&](const std::string& key, const std::string& value) {
            views ? ini.writeStringView(first, key, value) : ini.writeString(first, key, value);
        };
        write(respelled, kept); // in place, in the writer's spelling
        write(added, kept);     // at the end of the section
        write("b", empty);
        EXPECT_EQ(ini.text(), "[First]\r\nA=one\r\nb=\r\nz=one\r\n\r\n");
        // Compares addresses, not characters. The same address means that the image refers to the
        // caller's text, a different one that it made its own copy. The written text above is
        // equal in both modes, so only this tells them apart.
        EXPECT_EQ(first.find("a")->data() == kept.data(), views);
        EXPECT_EQ(first.find("Z")->data() == kept.data(), views);
        // Entry 0 is the former "a" line, whose key was replaced by "A". In view mode the key
        // refers to the caller's text just as the value does.
        EXPECT_EQ(first.entries()[0].key.data() == respelled.data(), views);
    }
}

// The key k stands only in the first [s], yet the write goes to the second and appends there. A
// change to the first would be lost to readers, who look only in the last occurrence.
TEST(IniImage, WritesIntoTheLastOccurrenceOfASection) {
    IniImage ini("[s]\r\nk=1\r\n[s]\r\nj=2\r\n");
    ini.writeString("S", "k", "x");
    EXPECT_EQ(ini.readString("s", "k", ""), "x");
    EXPECT_EQ(ini.text(), "[s]\r\nk=1\r\n\r\n[s]\r\nj=2\r\nk=x\r\n\r\n");
}

TEST(IniImage, WrittenTextReadsBackTheSame) {
    IniImage ini;
    EXPECT_EQ(ini.text(), "");
    const std::string cyrillic("Пункт №1 «Почта»"_cp);
    ini.writeString("GLOBAL", "Count", "3");
    ini.writeString(std::string("Раздел"_cp), std::string("Имя"_cp), cyrillic);
    ini.writeString("s", "path", "\\\\server\\share\\a b.exe");
    ini.writeString("s", "quoted", "\"C:\\Program Files\\x.exe\"");
    ini.writeString("s", "empty", "");
    // Many writes of long values: the texts must stay readable after the image has grown.
    for (int i = 0; i < 2000; ++i)
        ini.writeString("big", "k" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    // Reads after the move go through the new object, so the views inside the image must still
    // point to living text once ini has handed over its contents.
    IniImage moved = std::move(ini);
    const IniImage back(moved.text());
    EXPECT_EQ(back.text(), moved.text());
    EXPECT_EQ(back.readString(std::string("РАЗДЕЛ"_cp), std::string("имя"_cp), ""), cyrillic);
    EXPECT_EQ(back.readString("s", "path", ""), "\\\\server\\share\\a b.exe");
    EXPECT_EQ(back.readString("s", "quoted", ""), "\"C:\\Program Files\\x.exe\"");
    EXPECT_EQ(back.readString("s", "empty", "d"), "");
    // 1999 % 26 is 23, so the last value is a hundred times 'x'.
    EXPECT_EQ(back.readString("big", "k1999", ""), std::string(100, static_cast<char>('a' + 1999 % 26)));
    EXPECT_EQ(moved.readString("big", "k0", ""), std::string(100, 'a'));
    // GLOBAL, the Cyrillic section, s and big: repeated writes to one section name must not open
    // it again.
    EXPECT_EQ(back.sectionCount(), 4u);
}

// Lookups by name use an index of the section names, and sections can be added before or after it
// is made. Both orders must give the last occurrence.
TEST(IniImage, FindsEachSectionBeforeAndAfterItsNamesAreIndexed) {
    IniImage ini("[a]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n");
    // addSection appends a section even if the name is already there, unlike writableSection,
    // which gives back an existing one.
    ini.writeString(ini.addSection("d"), "k", "4"); // added before any lookup by name
    const struct {
        const char* section;
        std::optional<std::string> value;
    } lookups[] = {
        {"A", "3"}, // the first lookup: the last occurrence
        {"D", "4"}, {"b", "2"}, {"missing", std::nullopt}, {"a", "3"},
    };
    for (const auto& l : lookups)
        EXPECT_EQ(Value(ini, l.section, "k"), l.value) << l.section;
    // [B] exists already with k=2. The second one must replace it in the index, or lookups would
    // go on returning 2.
    ini.writeString(ini.addSection("B"), "k", "5"); // a new last occurrence, after the names are indexed
    ini.writeString("e", "k", "6");
    EXPECT_EQ(Value(ini, "b", "k"), "5");
    EXPECT_EQ(Value(ini, "E", "k"), "6");
    // Both [B] sections are written, in the order in which they came into the image; only lookups
    // prefer the later.
    EXPECT_EQ(ini.text(), "[a]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n\r\n[a]\r\nk=3\r\n\r\n[d]\r\nk=4\r\n\r\n"
                          "[B]\r\nk=5\r\n\r\n[e]\r\nk=6\r\n\r\n");
}

// Callers may keep an IniSection reference over later additions. Sections must therefore stay at
// their addresses, even though the lines inside them may move.
TEST(IniImage, ASectionStaysWhereItIsWhileTheImageGrows) {
    IniImage ini("[first]\r\nk=1\r\n");
    IniSection& first = ini.writableSection("first");
    IniSection& added = ini.writableSection("added");
    // Each name is new, so writableSection creates 20,000 sections while first and added are still
    // held.
    for (int i = 0; i < 20000; ++i)
        ini.writeString(ini.writableSection("s" + std::to_string(i)), "k", std::to_string(i));
    // Enough keys to move the section's lines to a larger place, and to index them.
    for (int i = 0; i < 40; ++i)
        ini.writeString(first, "key" + std::to_string(i), std::to_string(i));
    // Writes through the second reference, taken before the growth; the lookup of "added" below
    // shows that it still leads to the section in the image.
    ini.writeString(added, "k", "a");
    EXPECT_EQ(&ini.sectionAt(0), &first);
    EXPECT_EQ(Value(ini, "FIRST", "k"), "1");
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Value(ini, "first", "KEY" + std::to_string(i)), std::to_string(i));
    EXPECT_EQ(Value(ini, "added", "k"), "a");
    EXPECT_EQ(Value(ini, "s19999", "k"), "19999");
    // The sections first and added, and the 20,000 from the loop.
    EXPECT_EQ(ini.sectionCount(), 20002u);
}

} // namespace
} // namespace kv
