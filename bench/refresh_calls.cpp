// What one refresh asks of the file server and what a user waits for it on a share 1 ms away:
// the file calls of a refresh by kind for menus of 1,000 and 10,000 items, and the headless
// launcher's start and "Обновить" through a file system that waits 1 ms per call, with the last
// good copy kept in a local folder as the launcher keeps it.
//
//     kv_refresh_calls

#include "counting_file_system.h"
#include "distant_file_system.h"
#include "headless_launcher.h"
#include "refresh_menu.h"
#include "tests/common/window_parts.h"

#include "window/icon_file_name.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace kv::bench {
namespace {

constexpr std::chrono::milliseconds kShareRoundTrip{1};
constexpr double kTargetMsAt10000 = 1000;

struct Calls {
    std::uint64_t tests = 0, questions = 0, stamps = 0, reads = 0, files = 0, bytes = 0, listings = 0;
    std::uint64_t total() const { return tests + stamps + reads + listings; }
};

Calls CallsOf(const CountingFileSystem& counted) {
    return {counted.tests,       counted.tested.size(), counted.stamps,  counted.reads,
            counted.read.size(), counted.bytesRead,     counted.listings};
}

// The icon files as a share holds them, written long before: their stamps are settled.
void AgeIconFiles(const std::string& menuFolder) {
    namespace fs = std::filesystem;
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::directory_entry& file : fs::directory_iterator(NativePath(IconFolderOf(menuFolder))))
        fs::last_write_time(file.path(), long_ago);
}

template <class Step> double Milliseconds(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    RefreshMenu menu;
    Calls atStart, atRefresh, atNextStart;
    double startMs = 0, refreshMs = 0, nextStartMs = 0;
};

// The launcher started on a menu of that many items, then refreshed, both over a share 1 ms away.
bool Measure(std::size_t items, Figures& figures) {
    const TemporaryFolder folder;
    const std::string program = folder.windowsPath();
    const std::string menuFolder = program + "\\menu";
    StdFileSystem disk;
    figures.menu = WriteRefreshMenu(disk, menuFolder, items);
    WriteStartIni(disk, program, menuFolder);
    AgeIconFiles(menuFolder);

    DistantFileSystem distant(disk);
    CountingFileSystem counted(distant, {""});
    HeadlessLauncher launcher(
        counted, program, [menuFolder](const std::string& name) { return RefreshMenuVariable(menuFolder, name); },
        true);
    distant.roundTrip = kShareRoundTrip;
    figures.startMs = Milliseconds([&] { launcher.form.FormCreate(); });
    figures.atStart = CallsOf(counted);
    if (!launcher.host.boxes.empty() || launcher.form.tv1.tree().count() != figures.menu.kept) {
        std::fprintf(stderr, "kv_refresh_calls: the start did not give the tree the menu folder promises\n");
        return false;
    }
    counted.reset();
    figures.refreshMs = Milliseconds([&] { test::PartsOf(launcher.form).refresh.Load2(); });
    figures.atRefresh = CallsOf(counted);

    // The next logon's start, which finds the copy that this one kept.
    counted.reset();
    HeadlessLauncher next(
        counted, program, [menuFolder](const std::string& name) { return RefreshMenuVariable(menuFolder, name); },
        true);
    next.localDisk.files = launcher.localDisk.files;
    next.localDisk.folders = launcher.localDisk.folders;
    figures.nextStartMs = Milliseconds([&] { next.form.FormCreate(); });
    figures.atNextStart = CallsOf(counted);
    return true;
}

void PrintCalls(const char* when, const Figures& figures, const Calls& calls) {
    std::printf("  %6zu items, %-13s %5llu tests (%llu questions), %llu stamps, %5llu reads of %5llu files "
                "(%8llu bytes), %llu listings: %5llu calls; each asked once: %s\n",
                figures.menu.items, when, static_cast<unsigned long long>(calls.tests),
                static_cast<unsigned long long>(calls.questions), static_cast<unsigned long long>(calls.stamps),
                static_cast<unsigned long long>(calls.reads), static_cast<unsigned long long>(calls.files),
                static_cast<unsigned long long>(calls.bytes), static_cast<unsigned long long>(calls.listings),
                static_cast<unsigned long long>(calls.total()),
                calls.tests == calls.questions && calls.reads == calls.files && calls.listings <= 1 ? "met" : "missed");
}

int Run() {
    Figures small, large;
    if (!Measure(1000, small) || !Measure(10000, large))
        return 1;
    std::printf("\nFile calls of one refresh by kind (the first start, which finds no local copy, "
                "\"Обновить\" after it and the next start), each question and each file once:\n");
    for (const Figures* figures : {&small, &large}) {
        PrintCalls("at the start:", *figures, figures->atStart);
        PrintCalls("Обновить:", *figures, figures->atRefresh);
        PrintCalls("next start:", *figures, figures->atNextStart);
    }
    std::printf("A share 1 ms away: what a user waits for, headless (each file call waits 1 ms):\n");
    for (const Figures* figures : {&small, &large})
        std::printf("  %6zu items (%zu kept, %zu icon files): the first start %7.1f ms, \"Обновить\" %6.1f ms, "
                    "the next start (with the copy) %6.1f ms\n",
                    figures->menu.items, figures->menu.kept, figures->menu.iconFiles, figures->startMs,
                    figures->refreshMs, figures->nextStartMs);
    std::printf("  target: the 10,000-item refresh within 1 s: %s (%.0f ms; the next start %.0f ms; the very first "
                "start, which reads every icon file from the share, %.0f ms)\n",
                large.refreshMs <= kTargetMsAt10000 ? "met" : "missed", large.refreshMs, large.nextStartMs,
                large.startMs);
    return 0;
}

} // namespace
} // namespace kv::bench

int main() {
    return kv::bench::Run();
}
