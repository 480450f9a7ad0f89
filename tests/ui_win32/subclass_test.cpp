// Handlers hooked into a window of someone else's class: they hear its messages first, what they
// leave goes to the window's own procedure, and letting go puts the window back as it was.
#include "ui/application.h"
#include "ui/headless_host.h"
#include "ui/win32/peers/subclass.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kv::test {
namespace {

// Sends private messages to a message-only window that has up to two hooks laid over its own
// procedure, then checks who heard each one and which answer came back. Both listeners keep
// records: the window's procedure writes to a global list, and the hooks write to one list of the
// fixture, in the order they are called. The fixture empties the global list when it is built,
// while tests empty the hooks' list between sends. The first three messages must stay consecutive,
// because the code picks them out by range.
constexpr UINT kFirst = WM_APP + 1;
constexpr UINT kSecond = WM_APP + 2;
constexpr UINT kNobodys = WM_APP + 3;
// Answered by the window's own procedure with the window's user data.
constexpr UINT kAskUserData = WM_APP + 4;
constexpr LRESULT kOwnAnswer = 3;

// What reached the window's own procedure, of the messages above and of its end.
std::vector<UINT> g_reachedWindow;

// A window procedure is a plain function without an object, so its record has to be global. It
// notes WM_NCDESTROY but still passes it on to DefWindowProcW.
LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kFirst:
    case kSecond:
    case kNobodys:
    case WM_NCDESTROY:
        g_reachedWindow.push_back(message);
        break;
    default:
        break;
    }
    // Read from within the procedure, so the answer is what the window's own code would see while
    // hooks lie over it. This message is outside the recorded range and leaves no trace in the
    // lists.
    if (message == kAskUserData)
        return GetWindowLongPtrW(window, GWLP_USERDATA);
    if (message >= kFirst && message <= kNobodys)
        return kOwnAnswer;
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* OwnClass() {
    // The static initializer registers the class on the first call only; later calls return the
    // same literal, which outlives the local structure.
    static const wchar_t* const name = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = OwnProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KvHookedByTests";
        RegisterClassExW(&wc);
        return wc.lpszClassName;
    }();
    return name;
}

// Handles one message with its own answer, and writes down every message it hears.
class Hook : public ui::win32::MessageHandler {
public:
    // The list is held by reference and shared by both hooks, so it must outlive them; the order
    // of its entries is the order in which they were called.
    Hook(const ui::Application& application, UINT handled, LRESULT answer, std::vector<const Hook*>& heard)
        : application_(application), handled_(handled), answer_(answer), heard_(heard) {}

    bool onMessage(UINT message, WPARAM, LPARAM, LRESULT& result) override {
        // Noted before the hook decides, so a message it passes on is recorded too. The range
        // keeps system messages out of the list.
        if (message >= kFirst && message <= kNobodys)
            heard_.push_back(this);
        // False leaves the result untouched and lets the message go on to the next older hook, and
        // after the last one to the window's own procedure.
        if (message != handled_)
            return false;
        result = answer_;
        return true;
    }
    void windowDestroyed() override { ++destroyedCalls; }
    const ui::Application& application() const override { return application_; }

    int destroyedCalls = 0;

private:
    const ui::Application& application_;
    UINT handled_;
    LRESULT answer_;
    std::vector<const Hook*>& heard_;
};

int PropertiesOf(HWND window) {
    int count = 0;
    // The count travels through the callback's parameter as an address; returning TRUE keeps the
    // enumeration going to the last property.
    EnumPropsExW(
        window,
        [](HWND, LPWSTR, HANDLE, ULONG_PTR counter) -> BOOL { return ++*reinterpret_cast<int*>(counter), TRUE; },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Members are destroyed in reverse order, so the handlers are declared after the list and
// application they refer to, and before the subclass objects that are given them.
class Hooks : public testing::Test {
protected:
    Hooks() {
        // The list outlives each test: the window of the test before has left its WM_NCDESTROY in
        // it.
        g_reachedWindow.clear();
        window = CreateWindowExW(0, OwnClass(), L"", WS_OVERLAPPED, 0, 0, 100, 100, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    }
    ~Hooks() override {
        older.reset();
        newer.reset();
        // A test may have destroyed the window itself, so it is destroyed here only if it still
        // exists.
        if (IsWindow(window))
            DestroyWindow(window);
    }
    // The older one handles the first message, the newer one the second.
    void hookBoth() {
        older = std::make_unique<ui::win32::Subclass>(window, olderHook);
        newer = std::make_unique<ui::win32::Subclass>(window, newerHook);
    }
    // The window belongs to the calling thread, so its procedure runs inside this call and the
    // records are complete when it returns.
    LRESULT send(UINT message) const { return SendMessageW(window, message, 0, 0); }
    WNDPROC procedure() const { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)); }

    ui::HeadlessHost host;
    ui::Application application{host, "test"};
    std::vector<const Hook*> heard;
    Hook olderHook{application, kFirst, 11, heard};
    Hook newerHook{application, kSecond, 22, heard};
    HWND window = nullptr;
    std::unique_ptr<ui::win32::Subclass> older, newer;
};

TEST_F(Hooks, HearTheMessagesNewestFirstAndLeaveTheRestToTheWindow) {
    ASSERT_TRUE(window);
    hookBoth();
    // The newer hook answers 22 at once. The first message passes it and gets 11 from the older
    // one, and the third passes both and gets the window's own 3.
    EXPECT_EQ(send(kSecond), 22);
    EXPECT_EQ(heard, (std::vector<const Hook*>{&newerHook})) << "handled by the newest, no older one hears it";
    heard.clear();
    EXPECT_EQ(send(kFirst), 11);
    EXPECT_EQ(heard, (std::vector<const Hook*>{&newerHook, &olderHook}));
    heard.clear();
    EXPECT_EQ(send(kNobodys), kOwnAnswer);
    EXPECT_EQ(heard, (std::vector<const Hook*>{&newerHook, &olderHook}));
    EXPECT_EQ(g_reachedWindow, std::vector<UINT>{kNobodys}) << "only what no hook handled";
}

// Every message would cost a lookup of it, a request to the server under Wine.
TEST_F(Hooks, PutNoPropertyOnAWindowWhoseUserDataIsFree) {
    ASSERT_EQ(PropertiesOf(window), 0);
    hookBoth();
    EXPECT_EQ(PropertiesOf(window), 0);
    // The hooks must really be at work, or the missing property would prove nothing.
    EXPECT_EQ(send(kFirst), 11);
}

TEST_F(Hooks, LetGoInEitherOrderAndTheLastPutsTheWindowBackAsItWas) {
    // Two orders times two values of user data make four rounds on the same window, so each round
    // also relies on the one before having restored it.
    const struct {
        const char* order;
        bool olderFirst;
    } cases[] = {{"older first", true}, {"newer first", false}};
    for (const auto& c : cases)
        for (const LONG_PTR userData : {LONG_PTR{0}, LONG_PTR{0x5eed}}) {
            SCOPED_TRACE(testing::Message() << c.order << ", user data " << userData);
            SetWindowLongPtrW(window, GWLP_USERDATA, userData);
            // Taken before hooking, to compare with once both hooks are gone.
            const WNDPROC own = procedure();
            hookBoth();
            if (userData) {
                EXPECT_EQ(send(kAskUserData), userData) << "the window's own procedure still finds its user data";
            }
            (c.olderFirst ? older : newer).reset();
            // With the older one left, the two messages give 11 and 3; with the newer one left, 3
            // and 22.
            const bool olderLeft = !c.olderFirst;
            EXPECT_EQ(send(kFirst), olderLeft ? 11 : kOwnAnswer);
            EXPECT_EQ(send(kSecond), olderLeft ? kOwnAnswer : 22);
            // One of the two is already empty, and resetting an empty pointer does nothing.
            older.reset();
            newer.reset();
            EXPECT_EQ(procedure(), own);
            EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), userData);
            EXPECT_EQ(PropertiesOf(window), 0);
            heard.clear();
            EXPECT_EQ(send(kFirst), kOwnAnswer);
            EXPECT_EQ(send(kSecond), kOwnAnswer);
            EXPECT_TRUE(heard.empty()) << "a hook that let go hears nothing";
        }
}

TEST_F(Hooks, AreToldOnceWhenTheWindowGoesAndLetGoOfIt) {
    hookBoth();
    // WM_NCDESTROY is delivered before this call returns, so the counts can be checked right away.
    DestroyWindow(window);
    EXPECT_EQ(olderHook.destroyedCalls, 1);
    EXPECT_EQ(newerHook.destroyedCalls, 1);
    EXPECT_EQ(older->window(), nullptr);
    EXPECT_EQ(newer->window(), nullptr);
    EXPECT_EQ(g_reachedWindow, std::vector<UINT>{WM_NCDESTROY}) << "the window's own procedure ends it";
    // Letting go of a window that went touches nothing.
    older.reset();
    newer.reset();
    EXPECT_EQ(olderHook.destroyedCalls, 1);
}

} // namespace
} // namespace kv::test
