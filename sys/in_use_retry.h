#pragma once
// A file that another program holds open for a moment (a launcher reading the menu, a virus
// scanner) makes a replacement fail. Such a failure is tried again a few times, with short
// waits, before it counts: git for Windows found 0, 1, 10, 20 and 40 ms enough.

#include <array>
#include <functional>

namespace kv::sys {

enum class Attempt { Done, InUse, Failed };

inline constexpr std::array<int, 5> kInUseWaitsMs{0, 1, 10, 20, 40};

// Runs `attempt` once, and again after each wait while it reports InUse; returns its last result.
Attempt RetryWhileInUse(const std::function<Attempt()>& attempt, const std::function<void(int milliseconds)>& wait);

} // namespace kv::sys
