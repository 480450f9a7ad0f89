// kv_bench MENU_FOLDER [benchmark options]
// Writes the generated menus into MENU_FOLDER (menu_files.h), where every benchmark and the
// configparser script read them, so that every reader is timed on the same bytes.
#include "menu_bench.h"
#include "menu_files.h"
#include "reference_bench.h"

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MENU_FOLDER [benchmark options]\n", argv[0]);
        return 2;
    }
    kv::bench::WriteMenuFiles(argv[1]);
    kv::bench::RegisterMenuBenchmarks(argv[1]);
    kv::bench::RegisterReferenceBenchmarks(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
