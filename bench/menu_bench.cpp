// Our reader and saver of "menu.ini" on menus of 1,000 to 100,000 items.
#include "generated_menu.h"

#include "core/ini_image.h"
#include "core/menu_file.h"

#include <benchmark/benchmark.h>

namespace kv::bench {
namespace {

void ReadMenu(benchmark::State& state) {
    const std::string text = MenuText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const IniImage ini(text);
        MenuTree tree;
        ReadMenuItems(ini, tree, [](const std::string&) {});
        benchmark::DoNotOptimize(tree.firstNode());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadMenu)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void ReadHandEditedMenu(benchmark::State& state) {
    const auto order = static_cast<HandEditedOrder>(state.range(1));
    const std::string text = HandEditedMenuText(static_cast<std::size_t>(state.range(0)), order);
    for (auto _ : state) {
        const IniImage ini(text);
        MenuTree tree;
        ReadMenuItems(ini, tree, [](const std::string&) {});
        benchmark::DoNotOptimize(tree.firstNode());
    }
    state.SetLabel(order == HandEditedOrder::UnderFirstOfTwoRoots ? "under the first of two roots"
                                                                  : "alternating depths");
}
BENCHMARK(ReadHandEditedMenu)
    ->ArgsProduct({{10000, 40000, 100000},
                   {static_cast<std::int64_t>(HandEditedOrder::UnderFirstOfTwoRoots),
                    static_cast<std::int64_t>(HandEditedOrder::AlternatingDepths)}})
    ->Unit(benchmark::kMillisecond);

void SaveMenu(benchmark::State& state) {
    MenuTree tree;
    BuildMenu(tree, static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        IniImage ini;
        SaveNodesToIni(ini, tree, tree.firstNode());
        const std::string text = ini.text();
        benchmark::DoNotOptimize(text.data());
        bytes = text.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(SaveMenu)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::bench
