/*
 * Gives two yardsticks for reading the plain menu files. LibinihToMap parses a text already in
 * memory and has AddKey store every pair in a hash map; FileLineEnds reads the file anew in each
 * iteration and only counts its line ends. Both report bytes per second, so their figures can be
 * set beside each other.
 */
#include "reference_bench.h"

#include "menu_files.h"

#include <benchmark/benchmark.h>
#include <ini.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

namespace kv::bench {
namespace {

using KeyMap = std::unordered_map<std::string, std::string>;

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The handler that libinih calls for each pair, with the map passed through `user`. A pair that
// comes again replaces the earlier value, and the result 1 tells the parser to go on.
int AddKey(void* user, const char* section, const char* name, const char* value) {
    std::string key(section);
    key += '\n'; // in no section or key name, so no two pairs share a key
    key += name;
    (*static_cast<KeyMap*>(user))[std::move(key)] = value;
    return 1;
}

void LibinihToMap(benchmark::State& state, const std::string& path) {
    // Read before the loop, so the timing covers parsing and filling the map but no file access.
    const std::string text = ReadWhole(path);
    std::size_t keys = 0;
    for (auto _ : state) {
        KeyMap map;
        if (ini_parse_string(text.c_str(), AddKey, &map) != 0) {
            state.SkipWithError("libinih rejected the file");
            // SkipWithError does not leave the loop by itself, hence the return.
            return;
        }
        keys = map.size();
        benchmark::DoNotOptimize(map);
    }
    state.counters["keys"] = static_cast<double>(keys);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void FileLineEnds(benchmark::State& state, const std::string& path) {
    // Kept across iterations, so that once it has grown to the file's size no further allocation
    // is timed.
    std::string buffer;
    std::size_t lines = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) {
            state.SkipWithError("cannot open the menu file");
            return;
        }
        std::fseek(file, 0, SEEK_END);
        buffer.resize(static_cast<std::size_t>(std::ftell(file)));
        std::fseek(file, 0, SEEK_SET);
        const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
        lines = 0;
        // The end follows from what fread returned, so the search stays within the bytes really
        // read.
        const char* end = buffer.data() + size;
        // Each search starts just after the last match. For "a\nb\n" the matches are at 1 and 3;
        // then p equals `end`, the length is 0, memchr gives null and the count is 2. A last line
        // without a line end is not counted.
        for (const char* p = buffer.data(); (p = static_cast<const char*>(std::memchr(p, '\n', end - p))); ++p)
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

} // namespace

void RegisterReferenceBenchmarks(const std::string& menuFolder) {
    for (std::size_t items : kMenuSizes) {
        const std::string n = std::to_string(items);
        const std::string file = MenuFilePath(menuFolder, items);
        benchmark::RegisterBenchmark(("LibinihToMap/" + n).c_str(), LibinihToMap, file)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FileLineEnds/" + n).c_str(), FileLineEnds, file)->Unit(benchmark::kMillisecond);
    }
}

} // namespace kv::bench
