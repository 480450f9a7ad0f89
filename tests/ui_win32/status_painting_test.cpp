// The status line under texts that change faster than the eye can follow: whoever asks reads the
// newest text at once, the bar draws far fewer of them than it is given, never an older one after
// a newer, and the last one is left shown.
#include "message_spy.h"
#include "sample_window.h"

#include "sys/win32/text.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

constexpr int kTexts = 200;

class StatusPainting : public testing::Test {
protected:
    HWND bar() const { return w.window(w.form.stat1); }
    std::string asked() const {
        wchar_t text[64] = {};
        SendMessageW(bar(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
        return sys::win32::Narrow(text);
    }
    // Sets the texts "1" to "200" one after the other, as a refresh names the items it reads.
    void setTexts() {
        for (int i = 1; i <= kTexts; ++i)
            w.form.stat1.setText(std::to_string(i));
    }

    SampleWindow w;
    // The texts that the bar was given and how often it was drawn.
    std::vector<int> given;
    int paints = 0;
    MessageSpy spy{bar(), w.application, [this](UINT message, WPARAM, LPARAM lParam) {
                       if (message == SB_SETTEXTW)
                           given.push_back(std::stoi(sys::win32::Narrow(reinterpret_cast<const wchar_t*>(lParam))));
                       paints += message == WM_PAINT;
                   }};
};

TEST_F(StatusPainting, DrawsFewerTextsThanItIsGivenInTheirOrderAndLeavesTheLastShown) {
    setTexts();
    ASSERT_TRUE(PumpUntil(w.host, [&] { return !given.empty() && given.back() == kTexts; }))
        << "the last text reaches the bar";
    EXPECT_LT(paints, kTexts / 2);
    EXPECT_LT(given.size(), static_cast<std::size_t>(kTexts / 2));
    for (std::size_t i = 1; i < given.size(); ++i)
        EXPECT_LT(given[i - 1], given[i]) << "no text after a newer one";
    const std::size_t shown = given.size();
    w.host.processMessages();
    EXPECT_EQ(given.size(), shown) << "nothing more is drawn once the last text is shown";
    EXPECT_EQ(asked(), std::to_string(kTexts));
}

TEST_F(StatusPainting, WhoeverAsksReadsTheNewestTextAtOnce) {
    for (int i = 1; i <= kTexts; ++i) {
        w.form.stat1.setText(std::to_string(i));
        EXPECT_EQ(asked(), std::to_string(i));
    }
}

} // namespace
} // namespace kv::test
