// Type-to-find in the launcher's tree, headless, on the generated menus of 1,000 and 10,000
// items: the first keystroke (the whole tree kept aside, the matches shown) with the Esc that
// brings the whole tree back, and one more keystroke on a standing filter with its Backspace.
#include "generated_menu.h"

#include "core/cp1251.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless_host.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"
#include "window/tree_filter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

namespace kv::bench {
namespace {

struct FilteredTree {
    explicit FilteredTree(std::size_t items) { BuildMenu(tv1.tree(), items); }

    ui::HeadlessHost host;
    ui::Application app{host, "kvilon"};
    ui::Form form{app, "Form1", "TForm1"};
    ui::TreeView tv1{&form, "tv1"};
    ui::StatusBar stat1{&form, "stat1"};
    TreeFilter filter{tv1, stat1};
};

void Finish(benchmark::State& state, const FilteredTree& tree, std::size_t shown) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tree.tv1.tree().count()));
    state.counters["items"] = static_cast<double>(tree.tv1.tree().count());
    state.counters["shown"] = static_cast<double>(shown);
}

// "Блокнот" is one program in six.
constexpr std::string_view kFilter = "бло"_cp;

void FirstKeystrokeAndEsc(benchmark::State& state) {
    FilteredTree tree(static_cast<std::size_t>(state.range(0)));
    std::size_t shown = 0;
    for (auto _ : state) {
        tree.filter.add(kFilter.front());
        shown = tree.tv1.tree().count();
        tree.filter.clear();
    }
    Finish(state, tree, shown);
}
BENCHMARK(FirstKeystrokeAndEsc)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void NextKeystrokeAndBackspace(benchmark::State& state) {
    FilteredTree tree(static_cast<std::size_t>(state.range(0)));
    for (const char c : kFilter.substr(0, 2))
        tree.filter.add(c);
    std::size_t shown = 0;
    for (auto _ : state) {
        tree.filter.add(kFilter.back());
        shown = tree.tv1.tree().count();
        tree.filter.shorten();
    }
    tree.filter.clear();
    Finish(state, tree, shown);
}
BENCHMARK(NextKeystrokeAndBackspace)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::bench
