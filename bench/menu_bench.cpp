// Our reader and saver of "menu.ini" on menus of 1,000 to 100,000 items: the read from the file
// into the tree, as the launcher's refresh does it, and the save of the tree into the file's text.
#include "menu_bench.h"

#include "generated_menu.h"
#include "menu_files.h"

#include "core/file_system.h"
#include "core/ini_image.h"
#include "core/menu_file.h"

#include <benchmark/benchmark.h>

namespace kv::bench {
namespace {

// Each iteration covers the whole way from the file to the tree, and also the destruction of the
// image and the tree, since both are declared inside the loop.
void ReadMenuFile(benchmark::State& state, const std::string& path) {
    StdFileSystem files;
    // This read is outside the timed loop and serves only to learn the size for the byte figures.
    const std::size_t bytes = files.readFile(path).size();
    for (auto _ : state) {
        const IniImage ini(files.readFile(path));
        MenuTree tree;
        ReadMenuItems(ini, tree, [](const std::string&) {});
        // Keeps the compiler from dropping the work on a tree that nothing else looks at.
        benchmark::DoNotOptimize(tree.firstNode());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The tree is built once, outside the timing; the loop times only the save and the making of the
// text.
void SaveMenu(benchmark::State& state, std::size_t items) {
    MenuTree tree;
    BuildMenu(tree, items);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new image for each iteration, so that no save writes over the keys of the one before.
        IniImage ini;
        SaveNodesToIni(ini, tree, tree.firstNode());
        const std::string text = ini.text();
        benchmark::DoNotOptimize(text.data());
        bytes = text.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

} // namespace

// Only registers; the files are opened when the benchmarks run, so they must be written before
// that. The library keeps its own copies of the name and the arguments, so the temporary strings
// here may end with each statement.
void RegisterMenuBenchmarks(const std::string& menuFolder) {
    for (std::size_t items : kMenuSizes) {
        const std::string n = std::to_string(items);
        benchmark::RegisterBenchmark(("ReadMenu/" + n).c_str(), ReadMenuFile, MenuFilePath(menuFolder, items))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReadMenuHandEdited/" + n).c_str(), ReadMenuFile,
                                     HandEditedMenuFilePath(menuFolder, items, HandEditedOrder::UnderFirstOfTwoRoots))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReadMenuHandEditedAlternating/" + n).c_str(), ReadMenuFile,
                                     HandEditedMenuFilePath(menuFolder, items, HandEditedOrder::AlternatingDepths))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SaveMenu/" + n).c_str(), SaveMenu, items)->Unit(benchmark::kMillisecond);
    }
}

} // namespace kv::bench
