// What the launchers of a network ask of the file server that holds their menu: the bytes that
// one refresh of an unchanged 10,000-item menu reads from the menu file and the icon folder,
// with the timed refresh of old (which read everything) and with the change check, counted by
// the headless launcher's file system; then a model of a network of N launchers with a menu of
// S bytes refreshing every T seconds.
//
//     kv_share_load [N S T]     (10000 1200000 600 by default)

#include "counting_file_system.h"
#include "headless_launcher.h"
#include "refresh_menu.h"
#include "tests/common/window_parts.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kv::bench {
namespace {

constexpr std::size_t kItems = 10000;

struct Load {
    std::uint64_t bytes = 0;
    std::uint64_t reads = 0;
    std::uint64_t questions = 0;
    double milliseconds = 0;
};

template <class Refresh> Load Measure(CountingFileSystem& counted, Refresh&& refresh) {
    counted.reset();
    const auto start = std::chrono::steady_clock::now();
    refresh();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {counted.bytesRead, counted.reads, counted.questions(), took.count()};
}

void PrintLoad(const char* name, const Load& load) {
    std::printf("  %-34s %10llu bytes in %5llu reads, %6llu tests and stamps, %8.1f ms\n", name,
                static_cast<unsigned long long>(load.bytes), static_cast<unsigned long long>(load.reads),
                static_cast<unsigned long long>(load.questions), load.milliseconds);
}

int Run(double launchers, double menuBytes, double seconds) {
    const TemporaryFolder folder;
    const std::string program = folder.windowsPath();
    const std::string menuFolder = program + "\\menu";
    StdFileSystem disk;
    const RefreshMenu menu = WriteRefreshMenu(disk, menuFolder, kItems);
    WriteStartIni(disk, program, menuFolder);

    // The programs of the generated menu lie in its folder too; a share holds the rest.
    CountingFileSystem counted(disk, {menuFolder + "\\menu.ini", menuFolder + "\\ico\\"});
    HeadlessLauncher launcher(counted, program,
                              [menuFolder](const std::string& name) { return RefreshMenuVariable(menuFolder, name); });
    launcher.form.FormCreate();
    if (!launcher.host.boxes.empty() || launcher.form.tv1.tree().count() != menu.kept) {
        std::fprintf(stderr, "kv_share_load: the first refresh did not give the tree the menu folder promises\n");
        return 1;
    }
    const Load always = Measure(counted, [&] { test::PartsOf(launcher.form).refresh.Load2(); });
    const Load checked = Measure(counted, [&] { launcher.form.tmrUpdate.fire(); });

    std::printf("One refresh of an unchanged menu of %zu items (%zu icon files), read from the menu's folder:\n",
                menu.items, menu.iconFiles);
    PrintLoad("reading it whole (before):", always);
    PrintLoad("timed, with the change check:", checked);

    const double before = launchers * menuBytes / seconds;
    // The check asks two questions of the menu file (is it there, its stamp), and no content.
    const double questions = launchers * 2 / seconds;
    const double oneChangeADay = launchers * menuBytes / 86400;
    std::printf("A network of %.0f launchers, a menu of %.0f bytes, a refresh every %.0f s:\n", launchers, menuBytes,
                seconds);
    std::printf("  the file server reads today:         %12.0f bytes/s (%.1f MB/s)\n", before, before / 1e6);
    std::printf("  with the change check, no change:    %12.0f bytes/s, %.1f metadata requests/s\n", 0.0, questions);
    std::printf("  with the change check, a change a day: %10.0f bytes/s (%.1f kB/s), %.0f times less than today\n",
                oneChangeADay, oneChangeADay / 1e3, before / oneChangeADay);
    return 0;
}

} // namespace
} // namespace kv::bench

int main(int argc, char** argv) {
    const auto argument = [&](int index, double fallback) { return argc > index ? std::atof(argv[index]) : fallback; };
    return kv::bench::Run(argument(1, 10000), argument(2, 1.2e6), argument(3, 600));
}
