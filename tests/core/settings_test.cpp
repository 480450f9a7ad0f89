/*
 * Runs LoadSettings against real temporary folders and an in-memory file system, then compares the
 * settings it returns, the messages it shows, its requests to end and what is left on disk. Start
 * performs one such run in its constructor and keeps the outcome for the checks. Policies come
 * from FakeRegistry, whose lookup answers from a map and notes each question, so both the values
 * and the order of asking can be checked. Together the cases fix the precedence of computer
 * policy, user policy, file and default, and the different results of a missing, an unreadable and
 * an uncreatable "start.ini". The last two tests cover the small helpers SourceText and FolderOf.
 */
#include "core/settings.h"

#include "core/cp1251.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

using test::TempDir;

using Lines = std::vector<std::string>;

// One run of the settings step for a program in `folder` (Windows style, with its trailing
// backslash), with the messages it shows and whether it asked the program to end.
struct Start {
    Settings settings;
    // Both this and endRequests are initialised before the constructor body runs, so the callbacks
    // made there can already write to them.
    Lines messages;
    int endRequests = 0;
    Start(FileSystem& files, const std::string& folder, std::string_view defaultMenuFileName,
          PolicyLookup policies = {}) {
        // The callbacks capture this and so record into the object under construction. The folder
        // is joined to the program name as it stands: "C:\Kvilon\" gives "C:\Kvilon\kvilon.exe",
        // and the tests expect "start.ini" beside it. Without the trailing backslash the program
        // would seem to lie one folder higher.
        settings = LoadSettings(SettingsSeams{files, folder + "kvilon.exe", defaultMenuFileName,
                                              [this](const std::string& text) { messages.push_back(text); },
                                              [this] { ++endRequests; }, std::move(policies)});
    }
};

// The two policy keys of the registry, as group policy leaves them.
struct FakeRegistry {
    // Keyed by scope and name together, so the computer and the user can hold different values
    // under one name. The map compares names exactly, case included.
    std::map<std::pair<PolicyScope, std::string>, PolicyValue> values;
    // Questions in the order they came, "HKLM " standing for the computer and "HKCU " for the
    // user.
    std::vector<std::string> asked;

    void machine(std::string name, PolicyValue value) {
        values[{PolicyScope::Machine, std::move(name)}] = std::move(value);
    }
    // The returned function points back to this registry, which therefore has to outlive each use
    // of it. A question is noted before the search, so one that finds nothing is listed too. The
    // value goes back with whatever type it was stored with; rejecting a wrong type is left to
    // LoadSettings.
    PolicyLookup lookup() {
        return [this](PolicyScope scope, std::string_view name) -> std::optional<PolicyValue> {
            asked.push_back((scope == PolicyScope::Machine ? "HKLM " : "HKCU ") + std::string(name));
            const auto it = values.find({scope, std::string(name)});
            return it == values.end() ? std::nullopt : std::optional<PolicyValue>(it->second);
        };
    }
};

// The first message announces the attempt and the second its success, so a failed creation is
// expected to show just the front one.
Lines CreationMessages(const std::string& settingsPath) {
    return {std::string("Файл настроек: "_cp) + settingsPath + std::string(" не найден ! попытаемся создать "_cp),
            std::string("Файл настроек: "_cp) + settingsPath + std::string(" создан "_cp)};
}

// Two starts share one folder: the first has to create the file, the second has to find it and
// stay silent. Each program gets its own temporary folder, or the file made for the launcher would
// already be there for the configurator.
TEST(LoadSettings, CreatesAMissingFileAndUsesItFromTheNextStartOn) {
    for (std::string_view program : {kLauncherMenuFileName, kConfiguratorMenuFileName}) {
        SCOPED_TRACE(program);
        TempDir dir;
        StdFileSystem files;
        const std::string folder = dir / std::string("Квилон\\"_cp);
        test::MakeFolder(folder);
        const std::string path = folder + "start.ini";

        Start first(files, folder, program);
        EXPECT_EQ(first.messages, CreationMessages(path));
        // The exact bytes matter: MenuPath is the one key written. With no MenuFileName in the
        // file, the second start below still takes the default of its own program.
        EXPECT_EQ(test::ReadFile(path), "[main]\r\nMenuPath=" + folder + "\r\n\r\n");
        EXPECT_EQ(first.settings.MenuPath, folder);
        EXPECT_EQ(first.settings.MenuFileName, program);
        EXPECT_EQ(first.endRequests, 0);
        // The listing also shows that creating the file leaves nothing else in the folder.
        EXPECT_EQ(test::Listing(folder), Lines{"start.ini"});

        Start second(files, folder, program);
        EXPECT_TRUE(second.messages.empty());
        EXPECT_EQ(second.settings.MenuPath, folder);
        EXPECT_EQ(second.settings.MenuFileName, program);
        EXPECT_EQ(second.endRequests, 0);
    }
    // The loop compares with the constants themselves and would pass whatever they held, so their
    // text is pinned here.
    EXPECT_EQ(kLauncherMenuFileName, "start.txt");
    EXPECT_EQ(kConfiguratorMenuFileName, "menu.ini");
}

// A key that is absent falls back to its default, while a key present with nothing after the sign
// gives an empty string: "MenuPath=" yields "", but a file without [main] yields the executable's
// folder. When [main] comes twice, with A and then B, the result is B.
TEST(LoadSettings, ReadsAnExistingFileSilently) {
    struct Case {
        const char* name;
        std::string text;
        std::string menuPath;     // "<folder>" for the executable's folder
        std::string menuFileName; // "<default>" for the program's default
    } cases[] = {
        {"both keys", "[main]\r\nMenuPath=\\\\server\\menu\r\nMenuFileName=my.ini\r\n", "\\\\server\\menu", "my.ini"},
        {"an empty value is kept", "[main]\r\nMenuPath=\r\nMenuFileName=\r\n", "", ""},
        {"no key MenuFileName", "[main]\r\nMenuPath=Z:\\menu\\\r\n", "Z:\\menu\\", "<default>"},
        {"no section main", "[other]\r\nMenuPath=Z:\\menu\r\n", "<folder>", "<default>"},
        {"an empty file", "", "<folder>", "<default>"},
        {"names in another case", "[MAIN]\r\nmenupath=Z:\\m\r\nMENUFILENAME=M.INI\r\n", "Z:\\m", "M.INI"},
        {"blanks around key, sign and value", "  [ main ]  \r\n  MenuPath  =  Z:\\my menu  \r\n", "Z:\\my menu",
         "<default>"},
        {"the last occurrence", "[main]\r\nMenuPath=A\r\n[main]\r\nMenuPath=B\r\n", "B", "<default>"},
        {"comments and other keys", "; settings\r\n[main]\r\n;MenuPath=no\r\nOther=1\r\nMenuPath=yes\r\n", "yes",
         "<default>"},
        {"a Cyrillic path", std::string("[main]\r\nMenuPath=\\\\Сервер\\Меню\r\n"_cp),
         std::string("\\\\Сервер\\Меню"_cp), "<default>"},
    };
    for (const auto& c : cases) {
        // Both programs read the same text because the fallback name differs: an empty file gives
        // "start.txt" for the launcher and "menu.ini" for the configurator.
        for (std::string_view program : {kLauncherMenuFileName, kConfiguratorMenuFileName}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::string(program));
            TempDir dir;
            StdFileSystem files;
            const std::string folder = dir.path() + "\\";
            test::WriteFile(folder + "start.ini", c.text);
            Start start(files, folder, program);
            // The temporary folder is not known until the loop creates it, so the table holds a
            // marker that is swapped for the real path here. An expected "" is no marker and is
            // compared as it is.
            EXPECT_EQ(start.settings.MenuPath, c.menuPath == "<folder>" ? folder : c.menuPath);
            EXPECT_EQ(start.settings.MenuFileName,
                      c.menuFileName == "<default>" ? std::string(program) : c.menuFileName);
            EXPECT_TRUE(start.messages.empty());
            EXPECT_EQ(start.endRequests, 0);
            EXPECT_EQ(test::ReadFile(folder + "start.ini"), c.text); // never written
        }
    }
}

// The key is found whatever its case, but the value is passed on unparsed: " hotkey =  ctrl+Alt+M
// " gives "ctrl+Alt+M", with just the outer blanks gone.
TEST(LoadSettings, ReadsTheLaunchersHotkeyAsWritten) {
    const struct {
        const char* name;
        std::string text;
        std::string hotkey;
    } cases[] = {
        {"none", "[main]\r\nMenuPath=Z:\\m\r\n", ""},
        {"blanks dropped, case kept", "[main]\r\n hotkey =  ctrl+Alt+M \r\n", "ctrl+Alt+M"},
        {"another section", "[other]\r\nHotkey=Ctrl+M\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeFileSystem files;
        files.files["C:\\Kvilon\\start.ini"] = c.text;
        Start start(files, "C:\\Kvilon\\", kLauncherMenuFileName);
        EXPECT_EQ(start.settings.Hotkey, c.hotkey);
        EXPECT_TRUE(start.messages.empty());
    }
}

// Of these values just 0 switches the copy off. Text that is no number, such as "no", and an empty
// value both leave it on, as a missing key does.
TEST(LoadSettings, LocalCopyIsOnUnlessTheKeyTurnsItOff) {
    const struct {
        const char* line;
        bool on;
    } cases[] = {
        {"", true},
        {"LocalCopy=0\r\n", false},
        {"LocalCopy=1\r\n", true},
        {"localcopy=0\r\n", false},
        {"LocalCopy=no\r\n", true},
        {"LocalCopy=\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        test::FakeFileSystem files;
        files.files["C:\\Kvilon\\start.ini"] = std::string("[main]\r\nMenuPath=X\r\n") + c.line;
        EXPECT_EQ(Start(files, "C:\\Kvilon\\", kLauncherMenuFileName).settings.LocalCopy, c.on);
    }
    // A file created at start keeps to the two keys it always had: the copy is on.
    TempDir dir;
    // The in-memory cases above all start with a file present; this part needs a real folder
    // without one, so that the file is created.
    StdFileSystem real;
    const std::string folder = dir.path() + "\\";
    EXPECT_TRUE(Start(real, folder, kLauncherMenuFileName).settings.LocalCopy);
    EXPECT_EQ(test::ReadFile(folder + "start.ini"), "[main]\r\nMenuPath=" + folder + "\r\n\r\n");
}

// An unreadable file is not treated like an empty one: MenuPath and MenuFileName stay empty
// instead of taking their defaults, with no message and no request to end.
TEST(LoadSettings, IgnoresAFileThatCannotBeRead) {
    {
        // A folder in the place of the file.
        TempDir dir;
        StdFileSystem real;
        const std::string folder = dir.path() + "\\";
        test::MakeFolder(folder + "start.ini");
        Start start(real, folder, kLauncherMenuFileName);
        EXPECT_EQ(start.settings.MenuPath, "");
        EXPECT_EQ(start.settings.MenuFileName, "");
        EXPECT_TRUE(start.messages.empty());
        EXPECT_EQ(start.endRequests, 0);
        // The folder named "start.ini" is still there and still empty, so nothing was written into
        // it.
        EXPECT_TRUE(test::Listing(folder + "start.ini").empty());
    }
    // A file that the system refuses to read.
    test::FakeFileSystem files;
    files.files["C:\\Kvilon\\start.ini"] = "[main]\r\nMenuPath=X\r\n";
    // Only the read is refused. The existence check still succeeds, which keeps LoadSettings from
    // taking the path that creates a missing file.
    files.before = [](std::string_view operation, const std::string& path) {
        if (operation == "readFile")
            throw CannotOpenFile(path, "Access is denied");
    };
    Start start(files, "C:\\Kvilon\\", kConfiguratorMenuFileName);
    EXPECT_EQ(start.settings.MenuPath, "");
    EXPECT_EQ(start.settings.MenuFileName, "");
    EXPECT_TRUE(start.messages.empty());
    EXPECT_EQ(start.endRequests, 0);
    // The whole list is compared, so a second attempt at reading or any write after the refusal
    // would fail the test. The refused read is itself listed.
    EXPECT_EQ(files.calls, (Lines{"fileExists C:\\Kvilon\\start.ini", "readFile C:\\Kvilon\\start.ini"}));
}

// The parent folder does not exist, so creating the file fails after the first message. The
// program is asked to end exactly once, no defaults are filled in, and the missing folder is not
// made either.
TEST(LoadSettings, AsksTheProgramToEndWhenTheFileCannotBeCreated) {
    TempDir dir;
    StdFileSystem files;
    const std::string folder = dir / "no such folder\\";
    Start start(files, folder, kLauncherMenuFileName);
    EXPECT_EQ(start.messages, Lines{CreationMessages(folder + "start.ini").front()});
    EXPECT_EQ(start.endRequests, 1);
    EXPECT_EQ(start.settings.MenuPath, "");
    EXPECT_EQ(start.settings.MenuFileName, "");
    EXPECT_TRUE(test::Listing(dir.path()).empty());
}

// Each setting is decided on its own, so one run can mix sources: with MenuPath set by both
// policies and Hotkey by the user's alone, the results are "M:\m" and "Ctrl+U", while LocalCopy
// still comes from the file. A value of the wrong type is passed over and the search goes on: the
// computer's LocalCopy as the text "0" is skipped, and the user's number 0 then turns the copy
// off.
TEST(LoadSettings, APolicyWinsOverTheFileAndTheComputersOverTheUsers) {
    using S = SettingSource;
    struct Policy {
        PolicyScope scope;
        std::string name;
        PolicyValue value;
    };
    const auto M = [](std::string name, PolicyValue value) {
        return Policy{PolicyScope::Machine, std::move(name), std::move(value)};
    };
    const auto U = [](std::string name, PolicyValue value) {
        return Policy{PolicyScope::User, std::move(name), std::move(value)};
    };
    // All three settings are present, so a fall back to the file can be told from a default.
    // LocalCopy=1 equals the default, which leaves the recorded source as the one sign of where it
    // came from.
    const std::string kFile = "[main]\r\nMenuPath=F:\\file\r\nHotkey=Ctrl+F\r\nLocalCopy=1\r\n";
    const struct Case {
        const char* name;
        std::string file;
        std::vector<Policy> policies;
        std::string menuPath;
        std::string hotkey;
        bool localCopy;
        // Checked beside the values, since equal values can come from different sources.
        S menuPathFrom, hotkeyFrom, localCopyFrom;
    } cases[] = {
        {"no policy", kFile, {}, "F:\\file", "Ctrl+F", true, S::File, S::File, S::File},
        {"no policy, no keys", "[main]\r\n", {}, "C:\\Kvilon\\", "", true, S::Default, S::Default, S::Default},
        {"the computer's",
         kFile,
         {M("MenuPath", "\\\\srv\\m"), M("Hotkey", "Ctrl+M"), M("LocalCopy", 0u)},
         "\\\\srv\\m",
         "Ctrl+M",
         false,
         S::MachinePolicy,
         S::MachinePolicy,
         S::MachinePolicy},
        {"the user's",
         kFile,
         {U("MenuPath", "U:\\m"), U("LocalCopy", 0u)},
         "U:\\m",
         "Ctrl+F",
         false,
         S::UserPolicy,
         S::File,
         S::UserPolicy},
        {"the computer's over the user's",
         kFile,
         {M("MenuPath", "M:\\m"), U("MenuPath", "U:\\m"), U("Hotkey", "Ctrl+U")},
         "M:\\m",
         "Ctrl+U",
         true,
         S::MachinePolicy,
         S::UserPolicy,
         S::File},
        {"over a key the file lacks",
         "[main]\r\n",
         {U("Hotkey", "Alt+K"), M("LocalCopy", 0u)},
         "C:\\Kvilon\\",
         "Alt+K",
         false,
         S::Default,
         S::UserPolicy,
         S::MachinePolicy},
        {"an empty text is a value",
         kFile,
         {M("Hotkey", ""), M("MenuPath", "")},
         "",
         "",
         true,
         S::MachinePolicy,
         S::MachinePolicy,
         S::File},
        {"any number but 0 is on",
         "[main]\r\nLocalCopy=0\r\n",
         {U("LocalCopy", 7u)},
         "C:\\Kvilon\\",
         "",
         true,
         S::Default,
         S::Default,
         S::UserPolicy},
        {"a value of the wrong type counts as none",
         kFile,
         {M("LocalCopy", "0"), M("MenuPath", 5u), U("LocalCopy", 0u)},
         "F:\\file",
         "Ctrl+F",
         false,
         S::File,
         S::File,
         S::UserPolicy},
        {"names of no policy are not read",
         kFile,
         {M("MenuFileName", "x.ini")},
         "F:\\file",
         "Ctrl+F",
         true,
         S::File,
         S::File,
         S::File},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        // Written straight into the map because machine() covers one scope only, while these cases
        // need both.
        for (const Policy& policy : c.policies)
            registry.values[{policy.scope, policy.name}] = policy.value;
        test::FakeFileSystem files;
        files.files["C:\\Kvilon\\start.ini"] = c.file;
        const Start start(files, "C:\\Kvilon\\", kConfiguratorMenuFileName, registry.lookup());
        EXPECT_EQ(start.settings.MenuPath, c.menuPath);
        EXPECT_EQ(start.settings.Hotkey, c.hotkey);
        EXPECT_EQ(start.settings.LocalCopy, c.localCopy);
        // Holds for the case with a MenuFileName policy as well: that name is not taken from
        // policies, and none of the files sets it.
        EXPECT_EQ(start.settings.MenuFileName, "menu.ini");
        EXPECT_EQ((std::vector{start.settings.MenuPathFrom, start.settings.HotkeyFrom, start.settings.LocalCopyFrom}),
                  (std::vector{c.menuPathFrom, c.hotkeyFrom, c.localCopyFrom}));
        EXPECT_TRUE(start.messages.empty());
        EXPECT_EQ(files.files["C:\\Kvilon\\start.ini"], c.file); // never written
    }
}

// Hotkey is answered by the computer, so the user is not asked about it. MenuPath and LocalCopy
// find nothing there and go on to the user, which makes five questions for three names.
// MenuFileName is never asked for.
TEST(LoadSettings, ThePoliciesAskTheComputerFirstForEachOfTheirNames) {
    FakeRegistry registry;
    registry.machine("Hotkey", "Ctrl+M");
    test::FakeFileSystem files;
    files.files["C:\\Kvilon\\start.ini"] = "";
    // The result is dropped; the run matters just for the questions it leaves in the registry.
    Start(files, "C:\\Kvilon\\", kLauncherMenuFileName, registry.lookup());
    EXPECT_EQ(registry.asked,
              (Lines{"HKLM MenuPath", "HKCU MenuPath", "HKLM Hotkey", "HKLM LocalCopy", "HKCU LocalCopy"}));
}

// The policy changes the folder in use, never what is written to "start.ini".
TEST(LoadSettings, APolicyForTheMenuFolderLeavesTheFileAsTheSettingsStepMakesIt) {
    FakeRegistry registry;
    registry.machine("MenuPath", "\\\\srv\\menu");
    {
        SCOPED_TRACE("a missing file is created as ever, the policy's folder used");
        TempDir dir;
        StdFileSystem files;
        const std::string folder = dir.path() + "\\";
        const Start start(files, folder, kLauncherMenuFileName, registry.lookup());
        EXPECT_EQ(start.messages, CreationMessages(folder + "start.ini"));
        // The file names the executable's folder although the policy's folder is in use, so the
        // policy's value does not find its way into the file.
        EXPECT_EQ(test::ReadFile(folder + "start.ini"), "[main]\r\nMenuPath=" + folder + "\r\n\r\n");
        EXPECT_EQ(start.settings.MenuPath, "\\\\srv\\menu");
        EXPECT_EQ(start.settings.MenuPathFrom, SettingSource::MachinePolicy);
        EXPECT_EQ(start.settings.MenuFileName, kLauncherMenuFileName);
        EXPECT_EQ(start.endRequests, 0);
    }
    {
        SCOPED_TRACE("a file that cannot be created still ends the program");
        TempDir dir;
        StdFileSystem files;
        const Start start(files, dir / "no such folder\\", kLauncherMenuFileName, registry.lookup());
        EXPECT_EQ(start.endRequests, 1);
        // Here the policy is not applied at all: once creation has failed, MenuPath stays empty
        // even though the registry holds a value.
        EXPECT_EQ(start.settings.MenuPath, "");
    }
    {
        SCOPED_TRACE("an unreadable file: the policy's folder, no menu file name");
        test::FakeFileSystem files;
        files.files["C:\\Kvilon\\start.ini"] = "[main]\r\n";
        files.before = [](std::string_view operation, const std::string& path) {
            if (operation == "readFile")
                throw CannotOpenFile(path, "Access is denied");
        };
        // Unlike a failed creation, a failed read still lets the policy supply MenuPath.
        // MenuFileName has no policy and stays empty, not "menu.ini".
        const Start start(files, "C:\\Kvilon\\", kConfiguratorMenuFileName, registry.lookup());
        EXPECT_EQ(start.settings.MenuPath, "\\\\srv\\menu");
        EXPECT_EQ(start.settings.MenuFileName, "");
        EXPECT_TRUE(start.messages.empty());
    }
}

// The Cyrillic texts are converted to UTF-8 before they are compared with the plain literals;
// "start.ini" is ASCII and reads the same in both encodings.
TEST(SourceText, NamesWhereAValueCameFrom) {
    EXPECT_EQ(Cp1251ToUtf8(SourceText(SettingSource::MachinePolicy)), "политика компьютера");
    EXPECT_EQ(Cp1251ToUtf8(SourceText(SettingSource::UserPolicy)), "политика пользователя");
    EXPECT_EQ(SourceText(SettingSource::File), "start.ini");
    EXPECT_EQ(Cp1251ToUtf8(SourceText(SettingSource::Default)), "по умолчанию");
}

// The backslash stays at the end, so a file name can be appended directly, and "C:\kvilon.exe"
// gives the root "C:\" rather than "C:". A name without any backslash gives an empty folder.
TEST(FolderOf, KeepsEverythingUpToTheLastBackslash) {
    EXPECT_EQ(FolderOf("C:\\Program Files\\Kvilon\\kvilon.exe"), "C:\\Program Files\\Kvilon\\");
    EXPECT_EQ(FolderOf("\\\\server\\share\\kvilon.exe"), "\\\\server\\share\\");
    EXPECT_EQ(FolderOf("C:\\kvilon.exe"), "C:\\");
    EXPECT_EQ(FolderOf("kvilon.exe"), "");
}

} // namespace
} // namespace kv
