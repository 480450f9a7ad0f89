// What the menu file's reader makes of the code pages: a menu that the program saved reads back
// as it was written, whatever its words, and menus that editors saved in Unicode read as written.

#include "core/cp1251.h"
#include "core/menu_file.h"
#include "fixtures.h"
#include "tests/common/named_cases.h"
#include "tests/common/utf16_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kv {
namespace {

const std::string kPath = "M:\\menu.ini";

// Saves a menu of one item with this caption into the fake share.
void SaveOneItem(test::FakeFileSystem& files, const std::string& caption) {
    MenuTree tree;
    tree.addChild(nullptr, caption, TMyRun{caption, "C:\\x.exe", "", ""});
    SaveMenuFile(files, kPath, tree);
}

// The captions of the menu as the launcher reads it from the share.
std::vector<std::string> ReadCaptions(test::FakeFileSystem& files) {
    MenuTree tree;
    ReadMenuItems(OpenIniFile(files, kPath), tree, [](const std::string&) {});
    std::vector<std::string> captions;
    for (const MenuNode* node = tree.firstNode(); node; node = node->next())
        captions.push_back(node->caption());
    return captions;
}

// Words whose Windows-1251 bytes are valid UTF-8 as well: a capital letter followed by Ё, ё, І or a
// sign. Read as UTF-8 they would spell a character that the code page lacks, or a sign alone.
const char* const kWordsThatAreUtf8Too[] = {"Её", "ЧЁ", "ЕЁ", "ЦІ", "ЗІ", "ВІ", "В«", "В»", "В°", "В·", "ЖЁЖЁ", "ЩЁ"};

TEST(MenuFileEncoding, AWordThatIsValidUtf8TooReadsBackAsWritten) {
    for (const char* word : kWordsThatAreUtf8Too) {
        SCOPED_TRACE(word);
        const std::string caption = Utf8ToCp1251(word);
        test::FakeFileSystem files;
        SaveOneItem(files, caption);
        EXPECT_EQ(ReadCaptions(files), std::vector<std::string>{caption});
        // A save of what was read writes the same bytes again.
        const std::string saved = files.files.at(kPath);
        MenuTree tree;
        ReadMenuItems(OpenIniFile(files, kPath), tree, [](const std::string&) {});
        SaveMenuFile(files, kPath, tree);
        EXPECT_EQ(files.files.at(kPath), saved);
    }
}

// Every caption of two characters of the upper half reads back as written, but for the UTF-8
// spellings of the code page's Cyrillic letters: those read as the letter, which undoes what a
// UTF-8 menu of Russian text shows when it is taken for Windows-1251 ("Рџ" for "П").
TEST(MenuFileEncoding, EveryPairOfCharactersReadsBackButTheUtf8SpellingOfACyrillicLetter) {
    std::set<std::string> spellings;
    for (unsigned letter = 0x80; letter <= 0xFF; ++letter) {
        const std::string utf8 = Cp1251ToUtf8(std::string(1, static_cast<char>(letter)));
        const char32_t cp = cp1251_detail::kHighHalf[letter - 0x80];
        if (cp >= 0x400 && cp <= 0x4FF)
            spellings.insert(utf8); // two bytes, which read in Windows-1251 as they are
    }
    ASSERT_EQ(spellings.size(), 94u); // А..я, Ё, ё and 28 letters of other Slavic tongues
    int undone = 0;
    for (unsigned first = 0x80; first <= 0xFF; ++first) {
        for (unsigned second = 0x80; second <= 0xFF; ++second) {
            const std::string caption{static_cast<char>(first), static_cast<char>(second)};
            test::FakeFileSystem files;
            SaveOneItem(files, caption);
            const std::vector<std::string> read = ReadCaptions(files);
            if (spellings.count(caption) > 0) {
                ++undone;
                EXPECT_EQ(read, std::vector<std::string>{Utf8ToCp1251(caption)});
            } else {
                ASSERT_EQ(read, std::vector<std::string>{caption}) << std::hex << first << " " << second;
            }
        }
    }
    EXPECT_EQ(undone, 94);
}

struct Unicode {
    const char* name;
    test::ByteOrder order;
};

class MenuFileInUtf16 : public ::testing::TestWithParam<Unicode> {};

TEST_P(MenuFileInUtf16, ReadsAsWrittenAndSavesInWindows1251) {
    const std::string menu = "[0]\r\nname=Почта\r\ncommand=C:\\mail.exe\r\nparametr=\r\npathCheck=\r\n"
                             "parentIndex=-1\r\n\r\n[1]\r\nname=Ёлка 中\r\ncommand=C:\\x.exe\r\nparametr=\r\n"
                             "pathCheck=\r\nparentIndex=0\r\n\r\n[GLOBAL]\r\nCount=2\r\n\r\n";
    test::FakeFileSystem files;
    files.files[kPath] = test::Utf16File(menu, GetParam().order);
    EXPECT_EQ(ReadCaptions(files), (std::vector<std::string>{Utf8ToCp1251("Почта"), Utf8ToCp1251("Ёлка ?")}));
    // A save writes Windows-1251, the character without a byte as the question mark it reads as.
    MenuTree tree;
    ReadMenuItems(OpenIniFile(files, kPath), tree, [](const std::string&) {});
    SaveMenuFile(files, kPath, tree);
    EXPECT_EQ(files.files.at(kPath), Utf8ToCp1251(menu));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, MenuFileInUtf16,
                         ::testing::Values(Unicode{"LittleEndian", test::ByteOrder::LittleEndian},
                                           Unicode{"BigEndian", test::ByteOrder::BigEndian}),
                         test::CaseName());

} // namespace
} // namespace kv
