#pragma once
// A property that fails must stop the fuzzer with the input that broke it in every build type,
// which assert() does not do under NDEBUG.

#define FUZZ_CHECK(condition) ((condition) ? void() : ::kv::fuzz::Fail(#condition, __FILE__, __LINE__))

namespace kv::fuzz {
[[noreturn]] void Fail(const char* condition, const char* file, int line);
} // namespace kv::fuzz
