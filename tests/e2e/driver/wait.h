#pragma once
// Everything a test waits for is a condition with a deadline: a window, a text, a file, the end
// of a process. The deadline is generous, since CI runs Wine on a loaded machine; a condition
// that holds ends the wait at once.

#include <chrono>
#include <functional>

namespace e2e {

using std::chrono::milliseconds;

inline constexpr milliseconds kPatience{30000};

// Polls the condition until it holds or the deadline passes; tells which.
bool WaitUntil(const std::function<bool()>& condition, milliseconds deadline = kPatience);

// Polls `find` until it gives a value that converts to true; gives that value, or the last
// (empty) one when the deadline passes.
template <class Find> auto WaitFor(Find find, milliseconds deadline = kPatience) {
    decltype(find()) found{};
    WaitUntil([&] { return static_cast<bool>(found = find()); }, deadline);
    return found;
}

} // namespace e2e
