// kv_bench MENU_FILE [benchmark options]
// Writes the generated menu of 10,000 items to MENU_FILE, where the reference benchmarks and the
// configparser script read it, so that every reader is timed on the same bytes.
#include "generated_menu.h"
#include "reference_bench.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MENU_FILE [benchmark options]\n", argv[0]);
        return 2;
    }
    const std::string text = kv::bench::MenuText(10000);
    std::ofstream(argv[1], std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    kv::bench::RegisterReferenceBenchmarks(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
