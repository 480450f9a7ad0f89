// Another program with a main window of the class that its command line names: it opens the
// window hidden, sets the event named after the class, and ends when the window is closed.
//     window_owner.exe CLASS EVENT
#include <windows.h>

#include <shellapi.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 3)
        return 2;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = arguments[1];
    if (!RegisterClassW(&windowClass))
        return 1;
    if (!CreateWindowExW(0, arguments[1], L"other", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr, instance,
                         nullptr))
        return 1;
    const HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, arguments[2]);
    if (!ready)
        return 1;
    SetEvent(ready);
    CloseHandle(ready);
    LocalFree(arguments);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
