#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace kv::fuzz {

void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    // libFuzzer saves the input as a crash artifact on abort.
    std::abort();
}

} // namespace kv::fuzz
