#include "sys/dead_server_cache.h"

#include "core/cp1251.h"
#include "core/errors.h"
#include "sys/server_did_not_answer.h"
#include "tests/common/late_answer.h"
#include "tests/window/answer_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kv::sys {
namespace {

// A file system on which some network places are down: a test of a path there raises
// ServerDidNotAnswer, as the Win32 file system does after the system's timeout. Every call is
// recorded, so that a test can count the timeouts a refresh would have waited for.
class RecordingFileSystem : public FileSystem {
public:
    // Matched as whole paths with letter case, unlike the places below.
    std::set<std::string> files;
    std::set<std::string> folders;
    // Names must be in lower case: "dead" also stops \\DEAD\apps, while "DEAD" would match
    // nothing.
    std::set<std::string> downPlaces; // as NetworkPlaceOf gives them
    std::vector<std::string> calls;

    bool fileExists(const std::string& path) override { return ask("fileExists " + path, path, files); }
    bool folderExists(const std::string& path) override { return ask("folderExists " + path, path, folders); }
    // Does not look at downPlaces, so a read succeeds even on a place that is down; the test of
    // reading and writing relies on this.
    std::string readFile(const std::string& path) override {
        calls.push_back("readFile " + path);
        return "content";
    }
    void replaceFile(const std::string& path, std::string_view) override { calls.push_back("replaceFile " + path); }

    // The path is what follows the first space of a logged call, so spaces within the path do no
    // harm. For example, "fileExists \\DEAD\apps\two.exe" counts for "dead".
    int callsOn(const std::string& place) const {
        int count = 0;
        for (const std::string& call : calls)
            count += NetworkPlaceOf(call.substr(call.find(' ') + 1)) == place;
        return count;
    }

private:
    bool ask(std::string call, const std::string& path, const std::set<std::string>& existing) {
        // Logged before the throw, so that a call that ends in a timeout is counted too.
        calls.push_back(std::move(call));
        // Comes before the lookup: a file listed on a place that is down cannot be found until the
        // place is removed from the set.
        if (downPlaces.contains(NetworkPlaceOf(path)))
            throw ServerDidNotAnswer("The network path was not found.");
        return existing.contains(path);
    }
};

// Server names and drive letters come out in lower case, Cyrillic included, so that different
// spellings share one entry. Relative paths, paths without a drive and device paths give an empty
// place.
TEST(NetworkPlaceOf, NamesTheServerOrDriveAPathDependsOn) {
    const struct {
        std::string path;
        std::string place;
    } cases[] = {
        {R"(\\Server\share\app.exe)", "server"},
        {R"(\\SERVER\share)", "server"},
        {R"(\\server)", "server"},
        {"//server/share/app.exe", "server"},
        {R"(\\?\UNC\Server\share\app.exe)", "server"},
        {R"(\\?\unc\Server\share)", "server"},
        {R"(\\10.0.0.7\share\app.exe)", "10.0.0.7"},
        {"\\\\" + std::string("СЕРВЕР"_cp) + "\\share", std::string("сервер"_cp)},
        {R"(Z:\menu\menu.ini)", "z:"},
        {R"(z:menu.ini)", "z:"},
        {R"(\\?\C:\Windows\notepad.exe)", "c:"},
        {R"(\\.\pipe\name)", ""},
        {R"(\\?\Volume{0}\x)", ""},
        {R"(menu\menu.ini)", ""},
        {R"(\menu\menu.ini)", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkPlaceOf(c.path), c.place) << c.path;
}

TEST(DeadServerCache, AServerThatDidNotAnswerCostsOneWaitPerRefresh) {
    RecordingFileSystem disk;
    disk.downPlaces = {"dead"};
    disk.files = {R"(\\alive\share\app.exe)"};
    DeadServerCache files(disk);

    // Three spellings and two shares of the dead server, mixed with the live one, must still count
    // as a single place.
    const std::vector<std::string> menuItems = {
        R"(\\dead\apps\one.exe)",    R"(\\alive\share\app.exe)",  R"(\\DEAD\apps\two.exe)",
        R"(\\Dead\other\three.exe)", R"(\\alive\share\gone.exe)",
    };
    for (const std::string& item : menuItems) {
        const bool expected = item == R"(\\alive\share\app.exe)";
        // The folder test runs only when the file test gives false. The live server thus gets one
        // call for app.exe and two for gone.exe, three in all.
        EXPECT_EQ(files.fileExists(item) || files.folderExists(item), expected) << item;
    }

    EXPECT_EQ(disk.callsOn("dead"), 1);
    // The live server is asked for every path: a file test and, where there is no file, a
    // folder test.
    EXPECT_EQ(disk.callsOn("alive"), 3);
    // Nor does a folder test of the dead server wait again.
    EXPECT_FALSE(files.folderExists(R"(\\dead\apps)"));
    EXPECT_EQ(disk.callsOn("dead"), 1);
}

TEST(DeadServerCache, ResetAsksTheServerAgain) {
    RecordingFileSystem disk;
    disk.downPlaces = {"nas"};
    disk.files = {R"(\\nas\menu\menu.ini)"};
    DeadServerCache files(disk);

    // The file is in the fake's set, so false here comes from the server being down. The second
    // test is answered from memory.
    EXPECT_FALSE(files.fileExists(R"(\\nas\menu\menu.ini)"));
    EXPECT_FALSE(files.fileExists(R"(\\nas\menu\menu.ini)"));
    EXPECT_EQ(disk.callsOn("nas"), 1);

    disk.downPlaces.clear(); // the server is back
    // The server answers again by now, but without the reset the remembered failure would still
    // give false.
    files.reset();
    EXPECT_TRUE(files.fileExists(R"(\\nas\menu\menu.ini)"));
    EXPECT_EQ(disk.callsOn("nas"), 2);
}

// The two tests differ in the case of the drive letter, in the path and in the kind of test, yet
// only the first may reach the drive.
TEST(DeadServerCache, AMappedDriveThatDidNotAnswerCountsAsOnePlace) {
    RecordingFileSystem disk;
    disk.downPlaces = {"z:"};
    DeadServerCache files(disk);

    EXPECT_FALSE(files.fileExists(R"(Z:\menu\menu.ini)"));
    EXPECT_FALSE(files.folderExists(R"(z:\apps)"));
    EXPECT_EQ(disk.callsOn("z:"), 1);
}

TEST(DeadServerCache, APathWithoutAPlaceIsAskedEveryTime) {
    RecordingFileSystem disk;
    // Makes the fake throw for every path without a server or drive.
    disk.downPlaces = {""};
    DeadServerCache files(disk);

    EXPECT_FALSE(files.fileExists(R"(apps\one.exe)"));
    EXPECT_FALSE(files.fileExists(R"(apps\two.exe)"));
    // Both calls must get through. If the empty place were remembered, one failure would make
    // unrelated relative paths look absent.
    EXPECT_EQ(disk.calls.size(), 2u);
}

// Only the existence tests use the remembered failure. A read or a write must not be skipped,
// since its caller needs the content or the change itself.
TEST(DeadServerCache, ReadingAndWritingGoToTheServerEvenWhenItWasDown) {
    RecordingFileSystem disk;
    disk.downPlaces = {"dead"};
    DeadServerCache files(disk);
    EXPECT_FALSE(files.fileExists(R"(\\dead\menu\menu.ini)"));

    EXPECT_EQ(files.readFile(R"(\\dead\menu\menu.ini)"), "content");
    files.replaceFile(R"(\\dead\menu\menu.ini)", "new");
    EXPECT_EQ(disk.calls,
              (std::vector<std::string>{R"(fileExists \\dead\menu\menu.ini)", R"(readFile \\dead\menu\menu.ini)",
                                        R"(replaceFile \\dead\menu\menu.ini)"}));
}

// Within a refresh a path is asked once for each kind of test, whatever the number of items that
// name it; outside one, and after one, every test asks again, so that a file that came meanwhile
// is seen; a write lets the next test of its path ask again.
TEST(DeadServerCache, ARefreshAsksEachTestOfAPathOnce) {
    const std::string kApp = R"(\\srv\apps\app.exe)";
    const std::string kData = R"(C:\data)";
    const struct {
        const char* what;
        bool refreshing;
        bool writeBetween;
        int appCalls;
    } cases[] = {
        {"within a refresh", true, false, 2},
        {"outside a refresh", false, false, 6},
        {"a write between the tests", true, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingFileSystem disk;
        disk.files = {kApp};
        disk.folders = {kData};
        DeadServerCache files(disk);
        std::optional<DeadServerCache::Refresh> refresh;
        if (c.refreshing)
            refresh.emplace(files);
        for (int round = 0; round < 3; ++round) {
            EXPECT_TRUE(files.fileExists(kApp));
            EXPECT_FALSE(files.folderExists(kApp));
            if (round == 0 && c.writeBetween)
                files.replaceFile(kApp, "new");
        }
        EXPECT_TRUE(files.folderExists(kData));
        EXPECT_TRUE(files.folderExists(kData));
        const auto asked = [&](const std::string& call) {
            return std::count(disk.calls.begin(), disk.calls.end(), call);
        };
        EXPECT_EQ(asked("fileExists " + kApp) + asked("folderExists " + kApp), c.appCalls);
        EXPECT_EQ(asked("folderExists " + kData), c.refreshing ? 1 : 2);
    }
}

TEST(DeadServerCache, AFileThatCameDuringARefreshIsSeenByTheNext) {
    const std::string kApp = R"(\\srv\apps\app.exe)";
    RecordingFileSystem disk;
    DeadServerCache files(disk);
    {
        const DeadServerCache::Refresh first = files.refreshing();
        EXPECT_FALSE(files.fileExists(kApp));
        disk.files.insert(kApp);
        EXPECT_FALSE(files.fileExists(kApp)) << "the first answer holds for the refresh";
    }
    const DeadServerCache::Refresh second = files.refreshing();
    EXPECT_TRUE(files.fileExists(kApp));
    EXPECT_EQ(disk.calls.size(), 2u);
}

// A listing of a server that gives no answer marks it as one, and asks nothing more of it.
TEST(DeadServerCache, AListingOfADeadServerGivesNoneAndMarksIt) {
    struct Listing : RecordingFileSystem {
        std::optional<std::vector<ListedFile>> listFiles(const std::string& folder) override {
            calls.push_back("listFiles " + folder);
            if (downPlaces.contains(NetworkPlaceOf(folder)))
                throw ServerDidNotAnswer("The network path was not found.");
            return std::vector<ListedFile>{{"a.ico", {}}};
        }
    } disk;
    disk.downPlaces = {"dead"};
    DeadServerCache files(disk);
    EXPECT_EQ(files.listFiles(R"(\\dead\menu\ico\)"), std::nullopt);
    EXPECT_FALSE(files.fileExists(R"(\\dead\menu\ico\a.ico)"));
    EXPECT_EQ(files.listFiles(R"(\\dead\menu\ico\)"), std::nullopt);
    ASSERT_TRUE(files.listFiles(R"(\\alive\menu\ico\)"));
    EXPECT_EQ(disk.calls,
              (std::vector<std::string>{R"(listFiles \\dead\menu\ico\)", R"(listFiles \\alive\menu\ico\)"}));
}

TEST(DeadServerCache, OtherErrorsReachTheCaller) {
    // Throws a plain runtime_error, which must pass through the cache; catching every exception
    // would turn a real failure into a missing file.
    struct Failing : RecordingFileSystem {
        bool fileExists(const std::string&) override { throw std::runtime_error("broken"); }
    } disk;
    DeadServerCache files(disk);
    EXPECT_THROW(files.fileExists(R"(\\server\share\x)"), std::runtime_error);
}

// A disk whose server answers only once the test opens the gate; each call then tells what it
// was asked.
class LateDisk : public FileSystem {
public:
    bool fileExists(const std::string& path) override { return late("fileExists", path); }
    bool folderExists(const std::string& path) override { return late("folderExists", path); }
    std::optional<FileStamp> stampOf(const std::string& path) override {
        late("stampOf", path);
        return std::nullopt;
    }
    std::string readFile(const std::string& path) override {
        late("readFile", path);
        return {};
    }
    void replaceFile(const std::string& path, std::string_view content) override { late("replaceFile", path, content); }

    test::AnswerGate gate;
    test::LateAnswer seen;

private:
    bool late(const char* call, const std::string& path, std::string_view content = {}) {
        gate.hold();
        seen.give(std::string(call) + " " + path + " " + std::string(content));
        return true;
    }
};

// The server answers only after the ending program gave the call up, when the caller's path and
// content are gone: the call goes on with copies of its own.
TEST(DeadServerCache, ACallGivenUpAtTheEndGoesOnWithItsOwnPathAndContent) {
    const std::string kPath = R"(\\server\share\menu\menu.ini)";
    const std::string kContent = "[GLOBAL]\r\nCount=0\r\n";
    using Call = std::function<void(DeadServerCache&, const std::string& path, const std::string& content)>;
    const struct {
        std::string asked;
        Call call;
    } cases[] = {
        {"fileExists " + kPath + " ", [](DeadServerCache& f, const std::string& p, auto&) { f.fileExists(p); }},
        {"folderExists " + kPath + " ", [](DeadServerCache& f, const std::string& p, auto&) { f.folderExists(p); }},
        {"stampOf " + kPath + " ", [](DeadServerCache& f, const std::string& p, auto&) { f.stampOf(p); }},
        {"readFile " + kPath + " ", [](DeadServerCache& f, const std::string& p, auto&) { f.readFile(p); }},
        {"replaceFile " + kPath + " " + kContent,
         [](DeadServerCache& f, const std::string& p, const std::string& c) { f.replaceFile(p, c); }},
    };
    for (const auto& c : cases) {
        LateDisk disk;
        DeadServerCache files(disk);
        {
            const CallWaiter::Session ending = files.waiter().waitWith({[] {}, [] { return true; }});
            // Long enough to live on the heap, where a freed text is caught.
            const std::string path = kPath;
            const std::string content = kContent;
            EXPECT_THROW(c.call(files, path, content), CallAbandoned) << c.asked;
        }
        disk.gate.awaitHeld(1);
        disk.gate.open();
        EXPECT_EQ(disk.seen.await(), c.asked);
    }
}

} // namespace
} // namespace kv::sys
