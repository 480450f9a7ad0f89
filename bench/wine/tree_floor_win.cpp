// The floor of the launcher's refresh under Wine: a bare Win32 tree view, in a window of its own,
// filled with the same number of items, with nothing read and nothing tested.
//
//   tree_floor_win.exe COUNT RUNS
//       shows a window whose tree view holds COUNT items, prints how long the process took to
//       show them, then empties and fills the tree view again RUNS times, each with the repaint
//       after it, and prints the times
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kFileTimeTicksPerMs = 10000;

std::uint64_t Ticks(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

double SinceProcessStartMs() {
    FILETIME creation, exit, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    GetSystemTimeAsFileTime(&now);
    return static_cast<double>(Ticks(now) - Ticks(creation)) / kFileTimeTicksPerMs;
}

double NowMs() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void RunMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// COUNT items: groups of ten, each with nine items under it, as menus hold them.
void Fill(HWND tree, int count) {
    SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
    HTREEITEM group = TVI_ROOT;
    for (int i = 0; i < count; ++i) {
        const std::wstring text = L"Пункт " + std::to_wstring(i);
        TVINSERTSTRUCTW insert{};
        insert.hParent = i % 10 == 0 ? TVI_ROOT : group;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<wchar_t*>(text.c_str());
        const auto added =
            reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        if (i % 10 == 0)
            group = added;
    }
    SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
}

void PrintMinMedian(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const std::size_t middle = ms.size() / 2;
    const double median = ms.size() % 2 ? ms[middle] : (ms[middle - 1] + ms[middle]) / 2;
    std::printf("%s (%zu runs): min %.1f ms, median %.1f ms\n", what, ms.size(), ms.front(), median);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 3) {
        std::printf("usage: tree_floor_win.exe COUNT RUNS\n");
        return 2;
    }
    const int items = _wtoi(arguments[1]);
    const int runs = _wtoi(arguments[2]);
    LocalFree(arguments);

    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"TreeFloor";
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowW(L"TreeFloor", L"Дерево", WS_OVERLAPPEDWINDOW, 0, 0, 400, 600, nullptr, nullptr,
                                      instance, nullptr);
    RECT client;
    GetClientRect(window, &client);
    const HWND tree =
        CreateWindowW(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 0, 0,
                      client.right, client.bottom, window, nullptr, instance, nullptr);
    Fill(tree, items);
    ShowWindow(window, SW_SHOW);
    RunMessages();
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    std::printf("tree: %ld items in the control\n", static_cast<long>(SendMessageW(tree, TVM_GETCOUNT, 0, 0)));
    std::printf("process start to the whole tree shown: %.1f ms\n", SinceProcessStartMs());

    std::vector<double> fills;
    for (int run = 0; run < runs; ++run) {
        const double begin = NowMs();
        SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        Fill(tree, items);
        RunMessages();
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        fills.push_back(NowMs() - begin);
    }
    if (runs > 0)
        PrintMinMedian("fill and repaint", fills);
    std::fflush(stdout);
    ExitProcess(0);
}
