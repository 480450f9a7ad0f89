// The launcher's refresh with its real window and tree control, timed where it runs: on Windows,
// or here under Wine.
//
//   refresh_bench_win.exe prepare ITEMS MENU_FOLDER
//       writes the menu folder of the refresh benchmarks and, beside the program, "start.ini"
//       naming it; prints how many nodes the tree will keep
//   refresh_bench_win.exe prepare-chain COUNT MENU_FOLDER
//   refresh_bench_win.exe prepare-row COUNT MENU_FOLDER
//       the same with a menu of COUNT groups: one chain, each the only child of the one before,
//       or a row of roots
//   refresh_bench_win.exe time RUNS
//       opens the launcher's window on that menu as the launcher does (without its guard against
//       a second launcher), prints how long the process took to show the whole tree, then times
//       RUNS refreshes (none for 0); each refresh with the repaint after it lies between the
//       openings of two named events, which mark it in a wineserver's trace (-d1); then one
//       timer's tick. Prints the longest wait of a null message for the window at each.
#include "answer_probe.h"
#include "generated_menu.h"
#include "refresh_menu.h"

#include "core/cp1251.h"
#include "core/settings.h"
#include "launcher/form1.h"
#include "sys/win32/system_info.h"
#include "tests/common/window_parts.h"
#include "ui/win32/host/win32_program.h"
#include "ui/win32/peers/window.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace kv::literals;

namespace {

constexpr std::uint64_t kFileTimeTicksPerMs = 10000;
// 1601-01-01 to 1970-01-01 in FILETIME ticks.
constexpr std::uint64_t kUnixEpochTicks = 116444736000000000ULL;
// The status line shows every item as it is read: a menu of 20,000 takes a minute or more.
constexpr DWORD kShowDeadlineMs = 600000;

std::uint64_t Ticks(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::uint64_t NowTicks() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return Ticks(now);
}

std::uint64_t ProcessStartTicks() {
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    return Ticks(creation);
}

double Milliseconds(LONGLONG counts) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counts) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

LONGLONG Counter() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

void PrintMinMedian(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const std::size_t middle = ms.size() / 2;
    const double median = ms.size() % 2 ? ms[middle] : (ms[middle - 1] + ms[middle]) / 2;
    std::printf("%s (%zu runs): min %.1f ms, median %.1f ms\n", what, ms.size(), ms.front(), median);
}

std::size_t ItemsInControl(HWND tree) {
    return static_cast<std::size_t>(SendMessageW(tree, TVM_GETCOUNT, 0, 0));
}

// Lets the window system draw what waits to be drawn, in every window of the form.
void PaintNow(kv::ui::Application& app, HWND window) {
    app.processMessages();
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Opens a named event, which a wineserver that traces its requests writes down with its name.
void MarkServerTrace(const wchar_t* name) {
    if (const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name))
        CloseHandle(event);
}

// "start.ini" beside this program, naming the menu folder.
void WriteStartIniHere(kv::FileSystem& files, const std::string& menuFolder) {
    std::string programFolder = kv::FolderOf(kv::sys::win32::Win32SystemInfo().executablePath());
    programFolder.pop_back();
    kv::bench::WriteStartIni(files, programFolder, menuFolder);
}

int Prepare(std::size_t items, const std::string& menuFolder) {
    kv::StdFileSystem files;
    const kv::bench::RefreshMenu menu = kv::bench::WriteRefreshMenu(files, menuFolder, items);
    WriteStartIniHere(files, menuFolder);
    std::printf("menu folder: %zu items, %zu kept by a refresh, %zu icon files\n", menu.items, menu.kept,
                menu.iconFiles);
    return 0;
}

// COUNT groups, each the only child of the one before or all of them side by side: the same
// items, as deep as they come or not at all.
int PrepareGroups(std::size_t count, bool nested, const std::string& menuFolder) {
    kv::MenuTree groups;
    kv::MenuNode* parent = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = std::string("Группа "_cp) + std::to_string(i);
        kv::TMyRun group;
        group.Name = name;
        kv::MenuNode& added = groups.addChild(parent, std::move(name), std::move(group));
        if (nested)
            parent = &added;
    }
    kv::StdFileSystem files;
    std::filesystem::create_directories(kv::NativePath(menuFolder));
    files.replaceFile(menuFolder + "\\menu.ini", kv::bench::MenuText(groups));
    WriteStartIniHere(files, menuFolder);
    std::printf("menu folder: %zu groups %s, all kept by a refresh\n", count, nested ? "nested" : "side by side");
    return 0;
}

int Time(int runs) {
    kv::ui::win32::Win32Program program;
    kv::ui::Application& app = program.application();
    app.setTitle(std::string("Квилон"_cp));
    // The programs of the menu lie in its folder, which the window reads from start.ini.
    const kv::MenuWindow* window = nullptr;
    kv::TForm1 form(app, program.services(), [&window](const std::string& name) {
        return kv::bench::RefreshMenuVariable(window->MenuPath(), name);
    });
    window = &form;
    app.host().realize(form);
    const HWND main = kv::ui::win32::WindowOf(form);
    kv::bench::AnswerProbe probe(main);
    form.FormCreate();

    const HWND tree = kv::ui::win32::WindowOf(form.tv1);
    const DWORD deadline = GetTickCount() + kShowDeadlineMs;
    while (!IsWindowVisible(main) || ItemsInControl(tree) != form.tv1.tree().count()) {
        if (static_cast<LONG>(GetTickCount() - deadline) > 0) {
            std::printf("the window did not show the whole tree within %lu s\n", kShowDeadlineMs / 1000);
            return 1;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        app.processMessages();
    }
    PaintNow(app, main);
    const std::uint64_t shown = NowTicks();
    std::printf("tree: %zu nodes in the model, %zu items in the control\n", form.tv1.tree().count(),
                ItemsInControl(tree));
    std::printf("process start to the whole tree shown: %.1f ms\n",
                static_cast<double>(shown - ProcessStartTicks()) / kFileTimeTicksPerMs);
    std::printf("whole tree shown at unix ms: %llu\n",
                static_cast<unsigned long long>((shown - kUnixEpochTicks) / kFileTimeTicksPerMs));
    std::printf("longest wait for an answer at start: %.0f ms\n", probe.takeLongestWaitMs());

    std::vector<double> refresh;
    std::vector<double> refreshAndPaint;
    double longestWait = 0;
    for (int run = 0; run < runs; ++run) {
        probe.takeLongestWaitMs();
        MarkServerTrace(L"kv-refresh-bench-begin");
        const LONGLONG begin = Counter();
        kv::test::PartsOf(form).refresh.Load2();
        const LONGLONG refreshed = Counter();
        PaintNow(app, main);
        const LONGLONG painted = Counter();
        MarkServerTrace(L"kv-refresh-bench-end");
        longestWait = std::max(longestWait, probe.takeLongestWaitMs());
        refresh.push_back(Milliseconds(refreshed - begin));
        refreshAndPaint.push_back(Milliseconds(painted - begin));
    }
    if (runs > 0) {
        PrintMinMedian("Load2", refresh);
        PrintMinMedian("Load2 and the repaint after it", refreshAndPaint);
        std::printf("longest wait for an answer at a refresh: %.0f ms\n", longestWait);
        // The menu file as it was: the tick checks the items again and keeps the tree.
        probe.takeLongestWaitMs();
        kv::test::PartsOf(form).refresh.Load2IfChanged();
        PaintNow(app, main);
        std::printf("longest wait for an answer at a timer's tick: %.0f ms\n", probe.takeLongestWaitMs());
    }
    std::fflush(stdout);
    // Without a window manager, destroying the windows stalls for seconds; nothing is left to
    // measure or to save.
    ExitProcess(0);
}

int Usage() {
    std::printf("usage: refresh_bench_win.exe prepare ITEMS MENU_FOLDER | prepare-chain COUNT MENU_FOLDER | "
                "prepare-row COUNT MENU_FOLDER | time RUNS\n");
    return 2;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i)
        args.push_back(kv::Utf16ToCp1251(reinterpret_cast<const char16_t*>(arguments[i])));
    LocalFree(arguments);
    if (args.size() == 3 && args[0] == "prepare")
        return Prepare(std::stoul(args[1]), args[2]);
    if (args.size() == 3 && (args[0] == "prepare-chain" || args[0] == "prepare-row"))
        return PrepareGroups(std::stoul(args[1]), args[0] == "prepare-chain", args[2]);
    if (args.size() == 2 && args[0] == "time")
        return Time(std::stoi(args[1]));
    return Usage();
}
