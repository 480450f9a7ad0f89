/*
 * Measures how long a window's thread leaves a sent message unanswered. The probe's own thread
 * sends and times the questions, and shares the results with the caller through two atomics
 * instead of a lock.
 */
#include "answer_probe.h"

#include <algorithm>

namespace kv::bench {
namespace {

constexpr DWORD kIntervalMs = 20;
// Longer than any refresh that the benchmark times: a question is never given up.
constexpr UINT kGiveUpMs = 600000;

LONGLONG Counter() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double Milliseconds(LONGLONG counts) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counts) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

} // namespace

AnswerProbe::AnswerProbe(HWND window)
    : window_(window), stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), thread_([this] { ask(); }) {}

AnswerProbe::~AnswerProbe() {
    // Set before the join, which would otherwise never return; closed after it, because the loop
    // waits on this handle.
    SetEvent(stop_);
    thread_.join();
    CloseHandle(stop_);
}

void AnswerProbe::ask() {
    do {
        const LONGLONG sent = Counter();
        sentAt_ = sent;
        DWORD_PTR result = 0;
        SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, kGiveUpMs, &result);
        sentAt_ = 0;
        const LONGLONG waited = Counter() - sent;
        LONGLONG longest = longest_;
        // A failed exchange reloads `longest`, so a larger value stays: with 80 stored, a wait of
        // 50 ends the loop.
        while (waited > longest && !longest_.compare_exchange_weak(longest, waited)) {
        }
    } while (WaitForSingleObject(stop_, kIntervalMs) == WAIT_TIMEOUT);
}

double AnswerProbe::takeLongestWaitMs() {
    // A question still unanswered here counts again, with its full wait, in a later call.
    const LONGLONG sent = sentAt_;
    const LONGLONG underWay = sent ? Counter() - sent : 0;
    return Milliseconds(std::max(longest_.exchange(0), underWay));
}

} // namespace kv::bench
