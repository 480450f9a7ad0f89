/*
 * Checks the settings text that an installation writes against what the launcher itself writes and
 * reads. A map in memory stands in for the disk: LoadSettings runs on it either with no
 * "start.ini", to get the file of a first start, or with a prepared one, to get the values that a
 * text yields. The tests then follow the settings through composing the text, keeping a file
 * already there, the round trip through the installer's data string, and the refusal of bad
 * values. Texts are compared byte for byte in Windows-1251. Each helper call builds its own map,
 * so no case sees the files of another.
 */
#include "installer/installed_settings.h"

#include "core/cp1251.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace kv::installer {
namespace {

// Just enough of a file system for the settings step of a first start.
class FilesOfOneStart : public FileSystem {
public:
    // Paths are compared as exact byte strings, without folding letter case or slashes: a test
    // must spell "start.ini" and its folder just as the launcher composes them.
    bool fileExists(const std::string& path) override { return files.contains(path); }
    // Folders are reported missing, the menu folders named in the cases among them, so the
    // expected settings must come out without any of them being there.
    bool folderExists(const std::string&) override { return false; }
    // at() throws for a path that was not put in, where operator[] would quietly add an empty file
    // and change what later calls find.
    std::string readFile(const std::string& path) override { return files.at(path); }
    // Creates the file or replaces its whole content. The view is copied into a string because the
    // map has to own the bytes after the call.
    void replaceFile(const std::string& path, std::string_view content) override { files[path] = std::string(content); }
    std::map<std::string, std::string> files;
};

// The settings step of the launcher in `folder`, on those files.
Settings LauncherSettings(FilesOfOneStart& files, const std::string& folder) {
    // The folder must end with a backslash, since the program's name is simply appended to it.
    // Messages go to a callback that drops them. FAIL() returns only from its own lambda: a
    // request to end marks the test as failed, but LoadSettings goes on running.
    return LoadSettings(SettingsSeams{files, folder + "kvilon.exe", kLauncherMenuFileName, [](const std::string&) {},
                                      [] { FAIL() << "the launcher asked to end"; }});
}

// What the launcher in `folder` writes on its first start when it finds no "start.ini".
std::string FirstStartFile(const std::string& folder) {
    FilesOfOneStart files;
    LauncherSettings(files, folder);
    // The returned settings are of no interest here, only the file left behind. If the launcher
    // wrote none, at() throws and the test fails instead of comparing with an empty text.
    return files.files.at(folder + "start.ini");
}

// What the launcher makes of a written file, read back as it reads it.
Settings ReadByTheLauncher(const std::string& text) {
    FilesOfOneStart files;
    // The path has to match the folder passed in the next line. Otherwise the launcher would find
    // no file and the text under test would not be read at all.
    files.files["C:\\K\\start.ini"] = text;
    return LauncherSettings(files, "C:\\K\\");
}

// The same settings, field by field.
void ExpectSameSettings(const InstalledSettings& actual, const InstalledSettings& expected) {
    EXPECT_EQ(actual.folder, expected.folder);
    EXPECT_EQ(actual.menuPath, expected.menuPath);
    EXPECT_EQ(actual.keptText, expected.keptText);
    EXPECT_EQ(actual.hotkey, expected.hotkey);
    EXPECT_EQ(actual.localCopy, expected.localCopy);
}

// The launcher's own output is the expected value, so a change to its first-start file shows up
// here without a second copy of the text. The second folder brings in a blank-free path with
// Cyrillic letters, whose Windows-1251 bytes must come through unchanged.
TEST(InstalledSettings, WithoutAMenuFolderAreTheFileOfTheLaunchersFirstStart) {
    for (const std::string& folder :
         {std::string("C:\\Program Files\\Kvilon\\"), std::string("D:\\Программы\\Квилон\\"_cp)}) {
        SCOPED_TRACE(folder);
        const InstalledSettings settings{folder, "", ""};
        EXPECT_EQ(InstalledSettingsPath(settings), folder + "start.ini");
        EXPECT_EQ(InstalledSettingsText(settings), FirstStartFile(folder));
    }
}

TEST(InstalledSettings, WithAMenuFolderNameItInTheSameBytes) {
    const InstalledSettings settings{"C:\\Program Files\\Kvilon\\", "\\\\server\\share\\menu", ""};
    EXPECT_EQ(InstalledSettingsText(settings), "[main]\r\nMenuPath=\\\\server\\share\\menu\r\n\r\n");
    const std::string launchers = FirstStartFile("\\\\server\\share\\menu\\");
    EXPECT_EQ(InstalledSettingsText({"C:\\x\\", "\\\\server\\share\\menu\\", ""}), launchers);
}

// The data hold four quoted fields, in the order folder, menu folder, hotkey, local copy, and
// after a line break the kept file; the struct has the kept text third instead. A backslash does
// not escape a quote: "C:\K\" ends at its second quote. An install folder without a closing
// backslash gets one, so C:\Kvilon becomes C:\Kvilon\, while the menu folder M:\menu stays as it
// is. Fields are counted before the line break only, so a fourth one after it does not help.
TEST(InstalledSettings, ReadWhatTheInstallerHandsItsStep) {
    struct Case {
        const char* name;
        std::string data;
        std::optional<InstalledSettings> expected;
    } cases[] = {
        {"trailing backslashes kept", R"("C:\Program Files\Kvilon\" "\\srv\menu\" "" "")",
         InstalledSettings{R"(C:\Program Files\Kvilon\)", R"(\\srv\menu\)", ""}},
        {"no menu folder", R"("C:\Kvilon\" "" "" "")", InstalledSettings{R"(C:\Kvilon\)", "", ""}},
        {"a hotkey and the last good copy off", R"("C:\Kvilon\" "" "Ctrl+Alt+M" "0")",
         InstalledSettings{R"(C:\Kvilon\)", "", "", "Ctrl+Alt+M", "0"}},
        {"blanks between, folder without backslash", R"(  "C:\Kvilon"   "M:\menu" "" "" )",
         InstalledSettings{R"(C:\Kvilon\)", R"(M:\menu)", ""}},
        {"a Cyrillic menu folder", std::string("\"C:\\K\\\" \"\\\\srv\\Меню\" \"\" \"\""_cp),
         InstalledSettings{"C:\\K\\", std::string("\\\\srv\\Меню"_cp), ""}},
        {"one field only", R"("C:\Kvilon\")", std::nullopt},
        {"three fields", R"("C:\K\" "M:\" "more")", std::nullopt},
        {"five fields", R"("C:\K\" "M:\" "" "1" "more")", std::nullopt},
        {"an empty install folder", R"("" "M:\" "" "")", std::nullopt},
        {"an unquoted field", R"("C:\K\" M:\menu)", std::nullopt},
        {"an open quote", R"("C:\K\" "M:\menu)", std::nullopt},
        {"empty", "", std::nullopt},
        {"a kept file after the line break, quotes and line breaks in it",
         "\"C:\\K\\\" \"\" \"\" \"\"\n[main]\r\nMenuPath=\"M:\\\"\r\n\nHotkey=Ctrl+Alt+M\r\n",
         InstalledSettings{"C:\\K\\", "", "[main]\r\nMenuPath=\"M:\\\"\r\n\nHotkey=Ctrl+Alt+M\r\n"}},
        {"the fields before the line break still checked", "\"C:\\K\\\" \"\" \"\"\n\"M:\\\"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<InstalledSettings> parsed = ParseInstallerData(c.data);
        // Ends the test on a mismatch, because the comparison below dereferences both optionals.
        // When both are empty, the refusal was expected and there is nothing to compare.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed)
            ExpectSameSettings(*parsed, *c.expected);
    }
}

// What an upgrade or a repair finds must reach the deferred step unchanged, in every byte the
// code page has.
TEST(InstalledSettings, TheDataOfTheStepCarryTheKeptFileByteForByte) {
    std::string everyByte;
    // Runs over 1 to 255, leaving out zero, and so includes the quote, CR and LF that also delimit
    // the data. The counter is an int because a char could not reach 256 to end the loop.
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    // The folders here all end with a backslash: the parser adds a missing one, and the round trip
    // would then not give back the same value.
    for (const InstalledSettings& settings : {
             InstalledSettings{"C:\\Program Files\\Kvilon\\", "\\\\server\\share\\menu", ""},
             InstalledSettings{"C:\\Program Files\\Kvilon\\", "", "[main]\r\nMenuPath=\\\\srv\\menu\r\n\r\n"},
             InstalledSettings{"C:\\K\\", "\\\\new\\menu", "[main]\r\nMenuPath=\\\\srv\\menu\r\nHotkey=Ctrl+Alt+M\r\n"},
             InstalledSettings{std::string("D:\\Программы\\"_cp), "", everyByte},
             InstalledSettings{"C:\\K\\", "", "[main]\r\nHotkey=x\r\n", "Ctrl+Alt+M", "0"},
         }) {
        SCOPED_TRACE(settings.folder + " " + settings.menuPath);
        const std::optional<InstalledSettings> parsed = ParseInstallerData(InstallerData(settings));
        ASSERT_TRUE(parsed);
        ExpectSameSettings(*parsed, settings);
    }
}

// Whether there is a kept text decides what an empty menu folder means: with one, the file stays
// as found; without one, the install folder becomes the MenuPath.
TEST(InstalledSettings, KeepTheFoundFile) {
    const std::string kept = "[main]\r\nMenuPath=\\\\old\\menu\r\nHotkey=Ctrl+Alt+M\r\n";
    struct Case {
        const char* name;
        InstalledSettings settings;
        std::string expected;
    } cases[] = {
        {"an upgrade without MENUPATH keeps the file", {"C:\\K\\", "", kept}, kept},
        {"MENUPATH changes its menu folder alone",
         {"C:\\K\\", "\\\\new\\menu", kept},
         "[main]\r\nMenuPath=\\\\new\\menu\r\nHotkey=Ctrl+Alt+M\r\n"},
        {"a first install names the install folder", {"C:\\K\\", "", ""}, "[main]\r\nMenuPath=C:\\K\\\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InstalledSettingsText(c.settings), c.expected);
    }
}

// An administrator's menu folder changes the one line the launcher reads it from; what was added
// by hand stays, in its own bytes.
TEST(InstalledSettings, AMenuFolderChangesOnlyTheLineTheLauncherReads) {
    const std::string menu = "\\\\new\\menu";
    // The length is given because the third byte is zero, and a string built from the bare literal
    // would stop after two bytes.
    const std::string otherBytes("\x01\xFF\0\r\n", 5);
    // The line in effect is the last MenuPath of the last [main], with letter case and blanks
    // around names ignored. It is replaced whole, blanks included, but keeps its own line break,
    // be it CR LF, LF or CR. If that section has no such line, one goes right under its head.
    // Without a [main], a section is appended, after closing an unfinished last line: "x=1" first
    // gets its CR LF.
    struct Case {
        const char* name;
        std::string kept;
        std::string expected;
    } cases[] = {
        {"the launcher's file with a line added", "[main]\r\nMenuPath=\\\\old\\menu\r\n\r\nHotkey=Ctrl+Alt+M\r\n",
         "[main]\r\nMenuPath=\\\\new\\menu\r\n\r\nHotkey=Ctrl+Alt+M\r\n"},
        {"another spelling, blanks, LF line ends", "[ Main ]\n  menupath = M:\\old \nLocalCopy=0\n",
         "[ Main ]\nMenuPath=\\\\new\\menu\nLocalCopy=0\n"},
        {"lone CR line ends", "[main]\rMenuPath=old\rHotkey=Ctrl+Alt+M\r",
         "[main]\rMenuPath=\\\\new\\menu\rHotkey=Ctrl+Alt+M\r"},
        {"the last line, without a line break", "[main]\r\nHotkey=Ctrl+Alt+M\r\nMenuPath=old",
         "[main]\r\nHotkey=Ctrl+Alt+M\r\nMenuPath=\\\\new\\menu"},
        {"comments, other sections and their MenuPath kept",
         "; by hand\r\n[other]\r\nMenuPath=x\r\n[main]\r\n;MenuPath=y\r\nMenuPath=old\r\n[more]\r\nMenuPath=z\r\n",
         "; by "
         "hand\r\n[other]\r\nMenuPath=x\r\n[main]\r\n;MenuPath=y\r\nMenuPath=\\\\new\\menu\r\n[more]\r\nMenuPath="
         "z\r\n"},
        {"of two MenuPath lines the last, which the launcher reads", "[main]\r\nMenuPath=a\r\nMenuPath=b\r\n",
         "[main]\r\nMenuPath=a\r\nMenuPath=\\\\new\\menu\r\n"},
        {"of two [main] sections the last", "[main]\r\nMenuPath=a\r\n[MAIN]\r\nMenuPath=b\r\n",
         "[main]\r\nMenuPath=a\r\n[MAIN]\r\nMenuPath=\\\\new\\menu\r\n"},
        {"a last [main] without one gets it under its head", "[main]\r\nMenuPath=a\r\n[main]\r\nHotkey=Ctrl+Alt+M\r\n",
         "[main]\r\nMenuPath=a\r\n[main]\r\nMenuPath=\\\\new\\menu\r\nHotkey=Ctrl+Alt+M\r\n"},
        {"a line before the first section is no key", "MenuPath=a\r\n[main]\r\nLocalCopy=0\r\n",
         "MenuPath=a\r\n[main]\r\nMenuPath=\\\\new\\menu\r\nLocalCopy=0\r\n"},
        {"a head that ends the file", "Hotkey=x\r\n[main]", "Hotkey=x\r\n[main]\r\nMenuPath=\\\\new\\menu"},
        {"no [main]: a new one at the end", "[other]\r\nx=1",
         "[other]\r\nx=1\r\n[main]\r\nMenuPath=\\\\new\\menu\r\n\r\n"},
        {"Cyrillic and control bytes elsewhere kept",
         std::string("[main]\r\nMenuPath=old\r\n[Ёлка]\r\nКлюч="_cp) + otherBytes,
         std::string("[main]\r\nMenuPath=\\\\new\\menu\r\n[Ёлка]\r\nКлюч="_cp) + otherBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = InstalledSettingsText({"C:\\K\\", menu, c.kept});
        EXPECT_EQ(written, c.expected);
        // The byte comparison shows that the rest was kept; this shows that the right line was
        // changed. With MenuPath=a and then MenuPath=b, replacing the first would still leave the
        // launcher reading b.
        EXPECT_EQ(ReadByTheLauncher(written).MenuPath, menu) << "the launcher reads another line";
    }
}

// The lines come in the order LocalCopy, Hotkey, MenuPath, and a hotkey or local copy left empty
// gets no line.
TEST(InstalledSettings, AHotkeyAndTheLastGoodCopyGoIntoANewFile) {
    struct Case {
        const char* name;
        InstalledSettings settings;
        std::string expected;
    } cases[] = {
        {"both, no menu folder",
         {"C:\\K\\", "", "", "Ctrl+Alt+M", "0"},
         "[main]\r\nLocalCopy=0\r\nHotkey=Ctrl+Alt+M\r\nMenuPath=C:\\K\\\r\n\r\n"},
        {"a menu folder and a hotkey",
         {"C:\\K\\", "\\\\srv\\menu", "", "Ctrl+Alt+M", ""},
         "[main]\r\nHotkey=Ctrl+Alt+M\r\nMenuPath=\\\\srv\\menu\r\n\r\n"},
        {"the last good copy on", {"C:\\K\\", "", "", "", "1"}, "[main]\r\nLocalCopy=1\r\nMenuPath=C:\\K\\\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = InstalledSettingsText(c.settings);
        EXPECT_EQ(written, c.expected);
        const Settings read = ReadByTheLauncher(written);
        EXPECT_EQ(read.MenuPath, c.settings.menuPath.empty() ? c.settings.folder : c.settings.menuPath);
        EXPECT_EQ(read.Hotkey, c.settings.hotkey);
        // A missing LocalCopy line reads as on, so the case with only a menu folder and a hotkey
        // expects true, and "0" alone turns it off.
        EXPECT_EQ(read.LocalCopy, c.settings.localCopy != "0");
    }
}

// An upgrade or a repair with some of the settings changes their lines alone, each the one the
// launcher reads; the rest of the file, the other settings' lines among it, stays in its bytes.
TEST(InstalledSettings, EachSettingGivenChangesOnlyItsOwnLine) {
    // The lines under [other] are decoys with the same key names: they must be neither read nor
    // changed. As [main] has no LocalCopy, giving one has to add a line under its head although
    // [other] has one.
    const std::string kept = "; by hand\r\n[main]\r\nMenuPath=\\\\old\\menu\r\n\r\nhotkey = Ctrl+F12\r\n"
                             "[other]\r\nLocalCopy=1\r\nHotkey=x\r\n";
    struct Case {
        const char* name;
        InstalledSettings settings;
        std::string expected;
    } cases[] = {
        {"only HOTKEY",
         {"C:\\K\\", "", kept, "Ctrl+Alt+M", ""},
         "; by "
         "hand\r\n[main]\r\nMenuPath=\\\\old\\menu\r\n\r\nHotkey=Ctrl+Alt+M\r\n[other]\r\nLocalCopy=1\r\nHotkey=x\r\n"},
        {"only LOCALCOPY, a line the file lacks",
         {"C:\\K\\", "", kept, "", "0"},
         "; by hand\r\n[main]\r\nLocalCopy=0\r\nMenuPath=\\\\old\\menu\r\n\r\nhotkey = "
         "Ctrl+F12\r\n[other]\r\nLocalCopy=1\r\nHotkey=x\r\n"},
        {"all three",
         {"C:\\K\\", "\\\\new\\menu", kept, "Ctrl+Alt+M", "0"},
         "; by hand\r\n[main]\r\nLocalCopy=0\r\nMenuPath=\\\\new\\menu\r\n\r\nHotkey=Ctrl+Alt+M\r\n"
         "[other]\r\nLocalCopy=1\r\nHotkey=x\r\n"},
        {"LF line ends kept",
         {"C:\\K\\", "", "[main]\nMenuPath=M:\\\nHotkey=Ctrl+F12\n", "Ctrl+Alt+M", ""},
         "[main]\nMenuPath=M:\\\nHotkey=Ctrl+Alt+M\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = InstalledSettingsText(c.settings);
        EXPECT_EQ(written, c.expected);
        // Reading the found file first gives the expected value for each setting left empty. With
        // only HOTKEY given, MenuPath must still read \\old\menu and LocalCopy must be what it was
        // before.
        const Settings before = ReadByTheLauncher(c.settings.keptText);
        const Settings read = ReadByTheLauncher(written);
        EXPECT_EQ(read.MenuPath, c.settings.menuPath.empty() ? before.MenuPath : c.settings.menuPath);
        EXPECT_EQ(read.Hotkey, c.settings.hotkey.empty() ? before.Hotkey : c.settings.hotkey);
        EXPECT_EQ(read.LocalCopy, c.settings.localCopy.empty() ? before.LocalCopy : c.settings.localCopy == "1");
    }
}

// An empty result means that the values are accepted. A line break in a value would start a line
// of its own, such as a second Hotkey, and a quote would close its field in the installer's data
// early. LOCALCOPY is matched exactly, without trimming: " 1" is refused. The s suffix keeps the
// characters from a zero on, which a plain literal would lose.
TEST(InstalledSettings, RefuseValuesThatWouldStartLinesOrThatTheLauncherDoesNotRead) {
    using namespace std::string_literals;
    const std::string menuRefused("MENUPATH не может содержать перевод строки, нулевой символ или кавычку"_cp);
    const std::string hotkeyRefused("HOTKEY не может содержать перевод строки, нулевой символ или кавычку"_cp);
    const std::string localCopyRefused("LOCALCOPY может быть только 0 или 1"_cp);
    struct Case {
        InstalledSettings settings;
        std::string refused;
    } cases[] = {
        {{"C:\\K\\", "\\\\srv\\menu\\", ""}, ""},
        {{"C:\\K\\", "", ""}, ""},
        {{"C:\\K\\", std::string("M:\\меню с пробелами\t"_cp), ""}, ""},
        {{"C:\\K\\", "\\\\srv\\m\rHotkey=Ctrl+Alt+M", ""}, menuRefused},
        {{"C:\\K\\", "\\\\srv\\m\nLocalCopy=0", ""}, menuRefused},
        {{"C:\\K\\", "\\\\srv\\m\r\n", ""}, menuRefused},
        {{"C:\\K\\", "\\\\srv\\m\0x"s, ""}, menuRefused},
        {{"C:\\K\\", "\\\\srv\\m\" \"x", ""}, menuRefused},
        {{"C:\\K\\", "", "", "Ctrl+Alt+M", "0"}, ""},
        {{"C:\\K\\", "", "", "", "1"}, ""},
        {{"C:\\K\\", "", "", "Ctrl+Alt+M\r\nMenuPath=x", ""}, hotkeyRefused},
        {{"C:\\K\\", "", "", "Ctrl\n", ""}, hotkeyRefused},
        {{"C:\\K\\", "", "", "Ctrl\0"s, ""}, hotkeyRefused},
        {{"C:\\K\\", "", "", "Ctrl\"", ""}, hotkeyRefused},
        {{"C:\\K\\", "", "", "", "2"}, localCopyRefused},
        {{"C:\\K\\", "", "", "", "yes"}, localCopyRefused},
        {{"C:\\K\\", "", "", "", "0\r\nx"}, localCopyRefused},
        {{"C:\\K\\", "", "", "", "0\0"s}, localCopyRefused},
        {{"C:\\K\\", "", "", "", " 1"}, localCopyRefused},
    };
    for (const Case& c : cases) {
        // These cases have no names, so the values themselves tell which one failed.
        SCOPED_TRACE(c.settings.menuPath + "|" + c.settings.hotkey + "|" + c.settings.localCopy);
        EXPECT_EQ(RefusedSettings(c.settings), c.refused);
    }
}

} // namespace
} // namespace kv::installer
