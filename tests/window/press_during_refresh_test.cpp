// A command given while a refresh waits for the share is not lost: it does nothing while the
// refresh walks the tree and runs once the refresh has ended, the commands in the order given,
// and a refresh asked for meanwhile once however often it was asked for.

#include "answer_gate.h"
#include "core/cp1251.h"
#include "key_sequence.h"
#include "test_window.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

const std::vector<Item> kMenu = {{"Alpha", ""}, {"Beta", ""}};

// Runs `start`, a refresh whose menu file holds its first answer until `give` has run among the
// window's messages; `seen` is what the command has done by then, and at the end.
struct HeldRefresh : OpenWindow {
    explicit HeldRefresh(bool setupMode) : OpenWindow(kMenu, setupMode) {}

    void run(const std::function<void()>& give, const std::function<void()>& start,
             const std::function<std::string()>& seen) {
        forget();
        const AnswerGate gate;
        disk.beforeAnswer = gate.holding(kMenuFile);
        bool given = false;
        host.whileProcessingMessages = [&] {
            if (std::exchange(given, true))
                return;
            give();
            seenMeanwhile = seen();
            gate.open();
        };
        start();
        seenAfter = seen();
        host.whileProcessingMessages = nullptr;
    }

    std::string seenMeanwhile;
    std::string seenAfter;
};

std::string Filtered(TestWindow& window) {
    return PartsOf(window).filter.text() + ":" + Shape(window.tv1.tree());
}

TEST(PressDuringRefresh, RunsOnceTheRefreshHasEnded) {
    const struct {
        const char* name;
        bool setupMode;
        std::function<void(HeldRefresh&)> prepare;
        std::function<void(HeldRefresh&)> give;
        std::function<std::string(HeldRefresh&)> seen;
        std::string before;
        std::string after;
    } cases[] = {
        {"two presses of the refresh button", false, [](HeldRefresh&) {},
         [](HeldRefresh& w) {
             w.window.btnLoad.click();
             w.window.btnLoad.click();
         },
         [](HeldRefresh& w) { return std::to_string(w.disk.callsOn("read", kMenuFile)); }, "0", "2"},
        {"F5", false, [](HeldRefresh&) {}, [](HeldRefresh& w) { Press(w.window.tv1, "<F5>"); },
         [](HeldRefresh& w) { return std::to_string(w.disk.callsOn("read", kMenuFile)); }, "0", "2"},
        {"characters typed, in order", false, [](HeldRefresh&) {}, [](HeldRefresh& w) { Press(w.window.tv1, "be"); },
         [](HeldRefresh& w) { return Filtered(w.window); }, ":Alpha,Beta", "be:Beta"},
        {"Esc under a filter", false, [](HeldRefresh& w) { Press(w.window.tv1, "b"); },
         [](HeldRefresh& w) { Press(w.window.tv1, "<Esc>"); }, [](HeldRefresh& w) { return Filtered(w.window); },
         "b:Beta", ":Alpha,Beta"},
        {"saving the icons", true,
         [](HeldRefresh& w) { w.disk.files[kIconFolder + Cp("стандарт.ico"_cp)] = IcoFile("standard"); },
         [](HeldRefresh& w) { w.window.btnSaveIco.click(); },
         [](HeldRefresh& w) { return std::to_string(w.disk.callsOn("write", kIconFolder)); }, "0", "2"},
        {"reading a list file", true,
         [](HeldRefresh& w) {
             w.disk.files["C:\\menu\\start.txt"] = "0\r\nListed\r\n\r\n\r\n\r\n";
             w.host.answerDialog = [](ui::FileDialog& dialog) {
                 dialog.fileName = "C:\\menu\\start.txt";
                 return true;
             };
         },
         [](HeldRefresh& w) { w.window.btnLoad2.click(); }, [](HeldRefresh& w) { return Shape(w.window.tv1.tree()); },
         "Alpha,Beta", "Listed"},
        {"adding an item", true, [](HeldRefresh&) {}, [](HeldRefresh& w) { w.window.btnAdd.click(); },
         [](HeldRefresh& w) {
             std::string texts;
             for (const std::string& text : w.host.texts())
                 texts += text;
             return texts;
         },
         "", Cp("Сначала выберите узел!"_cp)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldRefresh w(c.setupMode);
        c.prepare(w);
        w.run([&] { c.give(w); }, [&] { w.window.btnLoad.click(); }, [&] { return c.seen(w); });
        EXPECT_EQ(w.seenMeanwhile, c.before);
        EXPECT_EQ(w.seenAfter, c.after);
    }
}

// A timer's tick is no command of the user's: the next one comes.
TEST(PressDuringRefresh, ATimedRefreshThatMeetsOneIsDropped) {
    HeldRefresh w(false);
    w.writeMenu({{"Fresh", ""}});
    w.run([&] { PartsOf(w.window).refresh.Load2IfChanged(); }, [&] { w.window.btnLoad.click(); },
          [&] { return std::to_string(w.disk.callsOn("file", kMenuFile)); });
    EXPECT_EQ(w.seenAfter, "1");
    EXPECT_EQ(Shape(w.window.tv1.tree()), "Fresh");
}

} // namespace
} // namespace kv::test
