/*
 * Finds windows by walking the system's lists and reads them from outside their process. A search
 * collects the candidate handles first, then compares class and text and gives the first match in
 * the order of the walk. It looks once: nullptr means nothing matched at that moment, so a caller
 * expecting a window to appear has to poll.
 */
#include "driver/windows.h"

#include <utility>

#include "driver/messages.h"

namespace e2e {

namespace {

// The visitor travels as a pointer to this function's own parameter; that holds because
// EnumWindows returns only after its last callback.
template <class Visit> void EnumerateTopLevel(Visit visit) {
    ::EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            (*reinterpret_cast<Visit*>(context))(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&visit));
}

} // namespace

std::vector<HWND> TopLevelWindows(DWORD process) {
    std::vector<HWND> windows;
    EnumerateTopLevel([&](HWND window) {
        if (ProcessOf(window) == process)
            windows.push_back(window);
    });
    return windows;
}

HWND FindTopLevel(DWORD process, const std::wstring& className, const std::optional<std::wstring>& caption) {
    // The class is compared first, so only windows of the right class are asked for their text. No
    // caption accepts any text, while an empty one matches only an empty text.
    for (HWND window : TopLevelWindows(process))
        if (ClassOf(window) == className && (!caption || TextOf(window) == *caption))
            return window;
    return nullptr;
}

HWND FirstWindowOfClass(const std::wstring& className) {
    return ::FindWindowExW(nullptr, nullptr, className.c_str(), nullptr);
}

std::vector<HWND> Descendants(HWND parent, const std::wstring& className) {
    // A callback without captures has just one LPARAM for context, so the result list and the
    // wanted class share a pair.
    std::pair<std::vector<HWND>, const std::wstring*> found{{}, &className};
    ::EnumChildWindows(
        parent,
        [](HWND window, LPARAM context) -> BOOL {
            auto& [windows, wanted] = *reinterpret_cast<decltype(found)*>(context);
            if (wanted->empty() || ClassOf(window) == *wanted)
                windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.first;
}

HWND FindChild(HWND parent, const std::wstring& className, const std::wstring& text) {
    for (HWND child : Descendants(parent, className))
        if (TextOf(child) == text)
            return child;
    return nullptr;
}

HWND FindChildByTextPrefix(HWND parent, const std::wstring& prefix) {
    for (HWND child : Descendants(parent))
        if (TextOf(child).starts_with(prefix))
            return child;
    return nullptr;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    const int length = ::GetClassNameW(window, name, 256);
    return {name, static_cast<std::size_t>(length > 0 ? length : 0)};
}

std::wstring TextOf(HWND window) {
    // The length leaves out the terminating null but WM_GETTEXT counts it in the buffer size:
    // "Menu" gives 4, a buffer of 5 and 4 copied, and the resize then drops the null.
    const auto length = static_cast<std::size_t>(SendAndWait(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const auto copied = SendAndWait(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process;
}

bool IsShown(HWND window) {
    return ::IsWindowVisible(window) != FALSE;
}

bool IsEnabled(HWND window) {
    return ::IsWindowEnabled(window) != FALSE;
}

} // namespace e2e
