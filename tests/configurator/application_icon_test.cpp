// The application icon that the menu file names in "Ico": taken from the menu folder at each
// refresh when the file is there and usable, and otherwise silently left as it was.

#include "configurator_rig.h"
#include "tests/common/named_cases.h"

#include <gtest/gtest.h>

#include <set>

namespace kv::test {
namespace {

// One refresh: the menu file's global values, the state of the disk, and the icon expected
// afterwards.
struct IconCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> globals;
    std::map<std::string, std::string> files;
    // Paths for which the test whether the file exists fails itself, even though `files` holds the
    // file.
    std::set<std::string> failingTests;
    // Paths of files that are there but cannot be read.
    std::set<std::string> unreadable;
    // The name inside the expected icon; "before" means that the refresh left the old one.
    std::string picture;
};

const std::string kAppIco = "C:\\menu\\app.ico";

// The unreadable file, the failed test and the device name each have a well-formed icon on the
// disk, so the content cannot be what keeps the old icon.
const IconCase kIconCases[] = {
    {"UsableFileBecomesTheIcon", {{"Ico", "app.ico"}}, {{kAppIco, IcoFile("app")}}, {}, {}, "app"},
    {"DefaultNameIsLookedForInTheMenuFolder", {}, {{"C:\\menu\\kvilon.ico", IcoFile("kvilon")}}, {}, {}, "kvilon"},
    {"NameWithAFolderLiesBelowTheMenuFolder",
     {{"Ico", "pics\\app.ico"}},
     {{"C:\\menu\\pics\\app.ico", IcoFile("pics")}},
     {},
     {},
     "pics"},
    {"MissingFileKeepsTheIcon", {{"Ico", "app.ico"}}, {}, {}, {}, "before"},
    {"DamagedFileKeepsTheIcon", {{"Ico", "app.ico"}}, {{kAppIco, "MZ not an icon"}}, {}, {}, "before"},
    {"UnreadableFileKeepsTheIcon", {{"Ico", "app.ico"}}, {{kAppIco, IcoFile("app")}}, {}, {kAppIco}, "before"},
    {"FailedFileTestKeepsTheIcon", {{"Ico", "app.ico"}}, {{kAppIco, IcoFile("app")}}, {kAppIco}, {}, "before"},
    {"EmptyNameNamesTheFolderAndKeepsTheIcon", {{"Ico", ""}}, {}, {}, {}, "before"},
    {"DeviceNameKeepsTheIcon", {{"Ico", "COM1.ico"}}, {{"C:\\menu\\COM1.ico", IcoFile("port")}}, {}, {}, "before"},
};

class ConfiguratorApplicationIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(ConfiguratorApplicationIcon, ComesFromTheIcoFileOfTheMenuFolder) {
    const IconCase& i = GetParam();
    Configurator c;
    // A recognisable icon set beforehand tells "left as it was" from "cleared" or "replaced".
    c.app.setIcon(FakeIcon("before"));
    c.disk.files[kMenuFile] = MenuIniWith(kMenu, i.globals);
    // insert keeps existing keys, so a case's files cannot displace the menu file written just
    // above.
    c.disk.files.insert(i.files.begin(), i.files.end());
    c.disk.failingTests = i.failingTests;
    c.disk.unreadable = i.unreadable;

    c.form.btnLoad.click();
    EXPECT_EQ(PictureOf(c.app.icon()), i.picture);
    // Nothing else of the refresh notices.
    EXPECT_TRUE(c.host.boxes.empty());
    // The menu is loaded whole and the status text stays empty, whether or not the icon could be
    // used.
    EXPECT_EQ(Shape(c.form.tv1.tree()), kWholeMenu);
    EXPECT_EQ(c.form.stat1.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Configurator, ConfiguratorApplicationIcon, ::testing::ValuesIn(kIconCases), CaseName());

} // namespace
} // namespace kv::test
