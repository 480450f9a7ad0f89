/*
 * Finds another process's dialogs among its top-level windows and drives them with real mouse and
 * keyboard input. Message boxes and file dialogs share one window class, so the presence of the
 * message text control tells them apart. Callers first wait for a handle and then read, confirm or
 * type into that dialog.
 */
#include "driver/dialogs.h"

#include "driver/user_input.h"
#include "driver/window_actions.h"
#include "driver/windows.h"

namespace e2e {

namespace {

// The control id of a message box's text, in the system and in Wine.
constexpr int kMessageTextId = 0xFFFF;
const std::wstring kDialogClass = L"#32770";

bool IsMessageBox(HWND dialog) {
    return ::GetDlgItem(dialog, kMessageTextId) != nullptr;
}

HWND FileNameField(HWND dialog) {
    // Hidden or disabled edit controls are passed over; null means that the dialog offers no
    // usable field at the moment.
    for (HWND field : Descendants(dialog, L"Edit"))
        if (IsShown(field) && IsEnabled(field))
            return field;
    return nullptr;
}

// GetFocus answers only for the caller's own thread queue, so the focus of another process is read
// through GetGUIThreadInfo, which needs cbSize set beforehand.
HWND FocusOfThreadOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

} // namespace

HWND FindMessageBox(DWORD process) {
    for (HWND window : TopLevelWindows(process))
        if (ClassOf(window) == kDialogClass && IsShown(window) && IsMessageBox(window))
            return window;
    return nullptr;
}

HWND WaitForMessageBox(DWORD process, milliseconds deadline) {
    return WaitFor([&] { return FindMessageBox(process); }, deadline);
}

std::wstring MessageBoxText(HWND box) {
    return TextOf(::GetDlgItem(box, kMessageTextId));
}

void PressOk(HWND box) {
    PressButton(::GetDlgItem(box, IDOK));
}

HWND WaitForFileDialog(DWORD process, milliseconds deadline) {
    return WaitFor(
        [&]() -> HWND {
            // A dialog without a usable edit field does not count yet, so the wait also covers the
            // time in which it builds its controls.
            for (HWND window : TopLevelWindows(process))
                if (ClassOf(window) == kDialogClass && IsShown(window) && !IsMessageBox(window) &&
                    FileNameField(window))
                    return window;
            return nullptr;
        },
        deadline);
}

bool TypeFileName(HWND dialog, const std::wstring& path) {
    HWND field = FileNameField(dialog);
    if (!field)
        return false;
    // The dialog may still be settling (filling its folder view, setting the proposed name):
    // type until the field holds the path, then confirm.
    const bool typed = WaitUntil([&] {
        // Measured again on each attempt, since the field may move while the dialog lays itself
        // out.
        RECT rect{};
        ::GetWindowRect(field, &rect);
        const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        PointAt(middle);
        if (!BringToFront(dialog))
            return false;
        ClickAt(middle);
        // Keys go to whatever has the focus, so typing waits until the field has it.
        if (!WaitUntil([&] { return FocusOfThreadOf(dialog) == field; }, milliseconds(2000)))
            return false;
        // End, then Shift+Home selects the whole line, so the path replaces a proposed name or the
        // remains of an earlier attempt.
        PressKey(VK_END);
        PressKey(VK_HOME, /*shift=*/true);
        TypeText(path);
        return WaitUntil([&] { return TextOf(field) == path; }, milliseconds(2000));
    });
    if (!typed)
        return false;
    PressKey(VK_RETURN);
    return WaitUntil([&] { return !::IsWindow(dialog) || !IsShown(dialog); });
}

} // namespace e2e
