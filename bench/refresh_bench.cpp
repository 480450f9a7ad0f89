// The launcher's refresh end to end, headless, outside setup mode: the menu file read from disk,
// the tree pruned by real file tests, the icon files read and their images chosen, on menus of
// 1,000 and 10,000 items in a temporary folder.
#include "headless_launcher.h"
#include "refresh_menu.h"
#include "tests/common/window_parts.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace kv::bench {
namespace {

void Refresh(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string program = folder.windowsPath();
    const std::string menuFolder = program + "\\menu";
    StdFileSystem disk;
    const RefreshMenu menu = WriteRefreshMenu(disk, menuFolder, static_cast<std::size_t>(state.range(0)));
    WriteStartIni(disk, program, menuFolder);

    HeadlessLauncher launcher(disk, program,
                              [menuFolder](const std::string& name) { return RefreshMenuVariable(menuFolder, name); });
    launcher.form.FormCreate();
    const MenuTree& tree = launcher.form.tv1.tree();
    if (!launcher.host.boxes.empty() || tree.count() != menu.kept) {
        state.SkipWithError("the first refresh did not give the tree that the menu folder promises");
        return;
    }

    for (auto _ : state)
        test::PartsOf(launcher.form).refresh.Load2();

    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * menu.items));
    state.counters["items"] = static_cast<double>(menu.items);
    state.counters["kept"] = static_cast<double>(tree.count());
    state.counters["icon_files"] = static_cast<double>(menu.iconFiles);
    state.counters["images"] = static_cast<double>(launcher.form.il1->count());
}
BENCHMARK(Refresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::bench
