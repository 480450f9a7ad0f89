#pragma once
// What a user feels of a busy window: a second thread asks the window for a null message every
// 20 ms, as the system and other programs do, and keeps the longest wait for an answer. A window
// whose thread runs no messages for a while keeps the question waiting that long.

#include <windows.h>

#include <atomic>
#include <thread>

namespace kv::bench {

class AnswerProbe {
public:
    // Starts asking `window` at once.
    explicit AnswerProbe(HWND window);
    ~AnswerProbe();
    AnswerProbe(const AnswerProbe&) = delete;
    AnswerProbe& operator=(const AnswerProbe&) = delete;

    // The longest wait for an answer, in milliseconds, since the probe began or since the last
    // call; the question under way counts with how long it has waited so far.
    double takeLongestWaitMs();

private:
    void ask();

    const HWND window_;
    const HANDLE stop_;
    // In counter ticks: the longest wait, and when the question under way was sent (0: none).
    std::atomic<LONGLONG> longest_{0};
    std::atomic<LONGLONG> sentAt_{0};
    std::thread thread_;
};

} // namespace kv::bench
