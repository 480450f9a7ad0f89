// Launching the selected item: what the shell is asked, what the status line shows meanwhile,
// and how each answer of the shell is judged.

#include "core/cp1251.h"
#include "test_window.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

struct LaunchWindow : OpenWindow {
    LaunchWindow()
        : OpenWindow({{"Editor", "%APPS%\\editor.exe", -1, "%DOCS%\\a.txt /s"},
                      {"Plain", "C:\\plain.exe"},
                      {"Group", ""},
                      {"Blank", "x"}},
                     true) {
        environment = {{"APPS", "C:\\apps"}, {"DOCS", "D:\\docs"}};
        // The menu file drops blanks at the ends of a value; an editor may leave them.
        FindNode(window.tv1.tree(), "Blank")->data().Command = "  ";
        forget();
    }
    void launch(const std::string& caption) {
        window.tv1.select(FindNode(window.tv1.tree(), caption));
        status.events.clear();
        PartsOf(window).launch.tv1DblClick();
    }
};

TEST(Launch, OpensTheExpandedCommandWithItsExpandedParameters) {
    LaunchWindow w;
    w.host.windowOfForm = [&w](const ui::Form& form) {
        return &form == &w.window ? sys::WindowHandle{0x77} : sys::WindowHandle{};
    };
    w.launch("Editor");
    w.launch("Plain");
    w.launch("Blank");
    ASSERT_EQ(w.shell.calls.size(), 3u);
    EXPECT_EQ(w.shell.calls[0].owner, sys::WindowHandle{0x77});
    EXPECT_EQ(w.shell.calls[0].file, "C:\\apps\\editor.exe");
    EXPECT_EQ(w.shell.calls[0].parameters, "D:\\docs\\a.txt /s");
    EXPECT_EQ(w.shell.calls[1].file, "C:\\plain.exe");
    EXPECT_EQ(w.shell.calls[1].parameters, "");
    EXPECT_EQ(w.shell.calls[2].file, "  ");
    // The record keeps its text as stored.
    EXPECT_EQ(FindNode(w.window.tv1.tree(), "Editor")->data().Command, "%APPS%\\editor.exe");
}

TEST(Launch, JudgesTheLowHalfOfTheShellsAnswer) {
    const struct {
        std::uint32_t answer;
        const char* box; // none for a success
    } cases[] = {
        {0, "Не хватает ресурсов"},
        {2, "Файл не найден"},
        {3, "Путь не найден"},
        {1, "Ошибка:1"},
        {4, "Ошибка:4"},
        {5, "Ошибка:5"},
        {31, "Ошибка:31"},
        {32, "Ошибка:32"},
        {33, nullptr},
        {42, nullptr},
        {0x10000, "Не хватает ресурсов"},
        {0x10021, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        LaunchWindow w;
        w.shell.answer = [&] { return c.answer; };
        // What the user sees when the box opens: the status line already cleared.
        Texts statusAtBox;
        w.host.whileBoxOpen = [&](const ui::HeadlessHost::Box&) { statusAtBox = w.status.events; };
        w.launch("Plain");

        EXPECT_EQ(PartsOf(w.window).launch.LaunchResult(), static_cast<std::uint16_t>(c.answer));
        const Texts launching = {"<blue>", Cp("Запускаем: "_cp) + "Plain", "", "<face>"};
        EXPECT_EQ(w.status.events, launching);
        if (c.box) {
            EXPECT_EQ(w.host.texts(), Texts{Utf8ToCp1251(c.box)});
            EXPECT_EQ(statusAtBox, launching);
            EXPECT_EQ(w.window.successes, 0);
        } else {
            EXPECT_TRUE(w.host.boxes.empty());
            EXPECT_EQ(w.window.successes, 1);
        }
    }
}

// A shell that fails with an error gives no answer of its own: the answer of an earlier
// launch, a success here, must not make it look started.
TEST(Launch, AShellThatFailsIsAFailureWhateverTheLastAnswerWas) {
    LaunchWindow w;
    w.launch("Plain");
    ASSERT_EQ(w.window.successes, 1);
    w.shell.answer = []() -> std::uint32_t { throw std::runtime_error("Class not registered"); };
    w.launch("Editor");
    EXPECT_EQ(w.window.successes, 1);
    EXPECT_EQ(w.host.texts(), Texts{Cp("Ошибка:"_cp) + "Class not registered"});
    EXPECT_EQ(w.status.events, (Texts{"<blue>", Cp("Запускаем: "_cp) + "Editor", "", "<face>"}));
    EXPECT_EQ(w.window.stat1.color(), ui::Color::ButtonFace());
}

TEST(Launch, AGroupOrNoSelectionStartsNothing) {
    LaunchWindow w;
    w.shell.answer = [] { return 2u; };
    w.launch("Plain");
    w.host.boxes.clear();
    const std::uint16_t before = PartsOf(w.window).launch.LaunchResult();

    w.launch("Group");
    EXPECT_EQ(w.status.events, Texts{Cp("Нечего запускать, возможно это группа!"_cp)});

    w.window.tv1.select(nullptr);
    w.status.events.clear();
    PartsOf(w.window).launch.tv1DblClick();
    EXPECT_TRUE(w.status.events.empty());

    EXPECT_EQ(w.shell.calls.size(), 1u);
    EXPECT_TRUE(w.host.boxes.empty());
    EXPECT_EQ(PartsOf(w.window).launch.LaunchResult(), before);
}

TEST(SelectionStatus, ShowsTheStoredCommandAndParameters) {
    LaunchWindow w;
    w.window.tv1.select(FindNode(w.window.tv1.tree(), "Editor"));
    w.window.tv1.select(FindNode(w.window.tv1.tree(), "Plain"));
    w.window.tv1.select(FindNode(w.window.tv1.tree(), "Group"));
    w.window.tv1.select(nullptr);
    EXPECT_EQ(w.status.events, (Texts{"%APPS%\\editor.exe %DOCS%\\a.txt /s", "C:\\plain.exe ", " "}));
}

} // namespace
} // namespace kv::test
