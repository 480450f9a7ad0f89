// A refresh asks each question once: each path's tests, the icon folder's listing, each icon
// file and each program's icon, however many items name them; the next refresh asks again.

#include "core/cp1251.h"
#include "test_window.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

const std::string kEditor = "C:\\apps\\editor.exe";
const std::string kMail = "\\\\srv\\apps\\mail.exe";
const std::string kData = "D:\\data";
const std::string kStandardIcon = kIconFolder + std::string("стандарт.ico"_cp);

// Many items on few programs and check paths, the captions of some with an icon file.
const std::vector<Item> kMenu = {
    {"Editor", kEditor},
    {"Tools", ""},
    {"Editor again", kEditor, 1},
    {"Mail", kMail, 1},
    {"Mail again", kMail, 1},
    {"Checked", kEditor, -1, "", kData},
    {"Checked again", kEditor, -1, "", kData},
    {"Unchecked", kEditor, -1, "", "D:\\missing"},
    {"Own", kEditor},
};

// The launcher's window outside setup mode over these files, with or without a listing of its
// folders, its records started afresh.
struct QuestionWindow : OpenWindow {
    explicit QuestionWindow(bool lists) {
        disk.listsFolders = lists;
        disk.files[kEditor] = ProgramFile("editor");
        disk.folders.insert(kData);
        disk.files[kStandardIcon] = IcoFile("std");
        // Listed, its letter case may differ from the caption's, as Windows lets it.
        disk.files[kIconFolder + (lists ? "own.ICO" : "Own.ico")] = IcoFile("own");
        writeMenu(kMenu);
        forget();
        icons.programsAsked.clear();
    }
    // The number of calls of each operation on each path.
    std::map<std::pair<std::string, std::string>, int> askedOfEach() const {
        std::map<std::pair<std::string, std::string>, int> asked;
        for (const MemoryFileSystem::Call& call : disk.calls)
            ++asked[{call.operation, call.path}];
        return asked;
    }
};

struct Shown {
    std::string shape;
    std::vector<std::pair<std::string, std::string>> pictures;
    std::vector<std::string> boxes;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(QuestionWindow& w) {
    Shown shown{Shape(w.window.tv1.tree()), {}, w.host.texts()};
    for (const MenuNode* node = w.window.tv1.tree().firstNode(); node; node = node->next())
        shown.pictures.emplace_back(node->caption(), w.window.pictureOf(*node));
    return shown;
}

TEST(RefreshQuestions, EachPathIconFileAndProgramIsAskedOncePerRefresh) {
    const struct {
        const char* name;
        bool lists;
        int iconFolderTests;
    } cases[] = {
        // A caption without a file costs nothing.
        {"a share that lists the icon folder", true, 0},
        // The standard icon, and each caption of a node that stays, once.
        {"a share that does not list", false, 7},
    };
    std::vector<Shown> shown;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuestionWindow w(c.lists);
        for (int refresh = 1; refresh <= 2; ++refresh) {
            SCOPED_TRACE(refresh);
            w.forget();
            w.icons.programsAsked.clear();
            PartsOf(w.window).refresh.Load2();
            for (const auto& [call, count] : w.askedOfEach())
                EXPECT_EQ(count, 1) << call.first << " " << call.second;
            EXPECT_EQ(w.disk.callsOn("list", kIconFolder), c.lists ? 1 : 0);
            EXPECT_EQ(w.disk.callsOn("file", kIconFolder), c.iconFolderTests);
            EXPECT_EQ(w.disk.callsOn("read", kIconFolder), 2) << "the standard icon and Own's";
            EXPECT_EQ(w.icons.programsAsked, std::vector<std::string>{kEditor});
            shown.push_back(ShownBy(w));
        }
    }
    const Shown expected{"Editor,Tools[Editor again],Checked,Checked again,Own",
                         {{"Editor", "editor"},
                          {"Tools", "std"},
                          {"Editor again", "editor"},
                          {"Checked", "editor"},
                          {"Checked again", "editor"},
                          {"Own", "own"}},
                         {}};
    for (const Shown& each : shown)
        EXPECT_EQ(each, expected);
}

// What came or went during one refresh is seen at the next one: a program, a check path and an
// icon file.
TEST(RefreshQuestions, WhatCameBetweenTwoRefreshesIsSeenByTheSecond) {
    for (const bool lists : {true, false}) {
        SCOPED_TRACE(lists ? "listed" : "tested");
        QuestionWindow w(lists);
        PartsOf(w.window).refresh.Load2();
        w.disk.files[kMail] = ProgramFile("mail");
        w.disk.folders.insert("D:\\missing");
        w.disk.files[kIconFolder + "Mail.ico"] = IcoFile("mail-own");
        w.disk.files.erase(kIconFolder + (lists ? "own.ICO" : "Own.ico"));
        PartsOf(w.window).refresh.Load2();
        EXPECT_EQ(Shape(w.window.tv1.tree()),
                  "Editor,Tools[Editor again,Mail,Mail again],Checked,Checked again,Unchecked,Own");
        EXPECT_EQ(w.window.pictureOf("Mail"), "mail-own");
        EXPECT_EQ(w.window.pictureOf("Mail again"), "mail");
        EXPECT_EQ(w.window.pictureOf("Own"), "editor");
    }
}

} // namespace
} // namespace kv::test
