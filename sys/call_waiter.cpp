#include "call_waiter.h"

#include "core/scoped_flag.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kv::sys {
namespace {

// Short enough that a window whose calls wait keeps painting and moving smoothly.
constexpr std::chrono::milliseconds kSlice{5};
// A file test of a local disk or a warm cache answers within microseconds: both threads look for
// the next step this long before they sleep, so that such calls cost no sleep and wake-up each.
constexpr std::chrono::microseconds kSpin{50};
// How long a program that is ending waits for a call under way before it gives the call up,
// counted from the moment its worker began it: on a loaded machine the worker may be slow to
// be scheduled, and a call it has not begun has met no share yet.
constexpr std::chrono::milliseconds kGrace{100};

// Set on the threads that serve the calls, for the life of the thread.
thread_local bool onAWorker = false;

template <class Ready> bool SpinUntil(Ready&& ready) {
    const auto deadline = std::chrono::steady_clock::now() + kSpin;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

namespace {
// The worker of this thread, set while it serves; and the hold of the piece that it runs, if any.
thread_local CallWaiter::Worker* servedBy = nullptr;
thread_local std::unique_lock<std::mutex>* pieceHolding = nullptr;
} // namespace

// Shared by the waiter and its thread, so that a thread left blocked at the end of the program
// never meets a waiter that is gone.
struct CallWaiter::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable answered;
    std::shared_ptr<CallWaiter::Task> task;
    std::atomic<bool> pending{false};
    std::atomic<bool> begun{false};
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
    // Held by a piece while it works on the window's memory, and taken by the window's thread
    // when it gives the piece up, which it marks here.
    std::mutex pieceHold;
    bool pieceGivenUp = false;

    static void Serve(const std::shared_ptr<Worker>& self) {
        Worker& worker = *self;
        onAWorker = true;
        servedBy = &worker;
        const auto ready = [&] { return worker.pending.load() || worker.stop.load(); };
        for (;;) {
            if (!SpinUntil(ready)) {
                std::unique_lock lock(worker.mutex);
                worker.wake.wait(lock, ready);
            }
            if (worker.stop)
                return;
            worker.pending = false;
            // Held here as well, for a call that is given up while it runs.
            const std::shared_ptr<CallWaiter::Task> task = worker.task;
            {
                const std::lock_guard lock(worker.mutex);
                worker.begun = true;
            }
            worker.answered.notify_one();
            task->invoke();
            {
                const std::lock_guard lock(worker.mutex);
                worker.done = true;
            }
            worker.answered.notify_one();
        }
    }
};

void CallWaiter::PieceTask::invoke() {
    Worker& worker = *servedBy;
    std::unique_lock hold(worker.pieceHold);
    if (worker.pieceGivenUp) {
        error = std::make_exception_ptr(CallAbandoned());
        return;
    }
    pieceHolding = &hold;
    try {
        piece();
    } catch (...) {
        error = std::current_exception();
    }
    pieceHolding = nullptr;
}

bool CallWaiter::LetThePieceGo() {
    if (!pieceHolding)
        return false;
    pieceHolding->unlock();
    return true;
}

bool CallWaiter::TakePieceBack() {
    pieceHolding->lock();
    return !servedBy->pieceGivenUp;
}

CallWaiter::CallWaiter() = default;

bool CallWaiter::OnAWorker() {
    return onAWorker;
}

CallWaiter::~CallWaiter() {
    if (!worker_)
        return;
    // The worker is idle: every call but a given-up one is answered before run() returns.
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->stop = true;
    }
    worker_->wake.notify_one();
    thread_.join();
}

CallWaiter::Session CallWaiter::waitWith(WhileWaiting hooks) {
    hooks_ = std::move(hooks);
    messagesRanAt_ = clock_();
    return Session(*this);
}

bool CallWaiter::letMessagesRun() {
    // The next slice counts from the moment the messages began to run: what comes meanwhile (a
    // message that takes its time, an answer on the worker) is work of that slice.
    messagesRanAt_ = clock_();
    hooks_->letMessagesRun();
    return hooks_->programEnding();
}

void CallWaiter::letMessagesRunNowAndThen() {
    if (OnAWorker() || !hooks_ || waiting_)
        return;
    if (!abandoned_ && clock_() - messagesRanAt_ >= kWorkSlice) {
        // As inside a wait: a call that a message makes meanwhile runs where it is made.
        const ScopedFlag waiting(waiting_);
        abandoned_ = letMessagesRun();
    }
    if (abandoned_)
        throw CallAbandoned();
}

void CallWaiter::await(const std::shared_ptr<Task>& task) {
    if (!worker_) {
        worker_ = std::make_shared<Worker>();
        thread_ = std::thread([worker = worker_] { Worker::Serve(worker); });
    }
    Worker& worker = *worker_;
    const ScopedFlag waiting(waiting_);
    worker.task = task;
    worker.begun = false;
    worker.done = false;
    {
        const std::lock_guard lock(worker.mutex);
        worker.pending = true;
    }
    worker.wake.notify_one();
    const auto answered = [&] { return worker.done.load(); };
    if (SpinUntil(answered))
        return;
    std::unique_lock lock(worker.mutex);
    while (!worker.answered.wait_for(lock, kSlice, answered)) {
        lock.unlock();
        if (letMessagesRun()) {
            abandoned_ = true;
            // Most calls answer within moments; only one that does not is left to its worker,
            // which keeps its state, and a later call gets a worker of its own.
            lock.lock();
            // The worker is idle whenever a call is sent, so it begins this one soon.
            worker.answered.wait(lock, [&] { return worker.begun.load() || answered(); });
            if (!worker.answered.wait_for(lock, kGrace, answered)) {
                lock.unlock();
                // A piece under way lets the window's memory go first, and touches it no more.
                {
                    const std::lock_guard hold(worker.pieceHold);
                    worker.pieceGivenUp = true;
                }
                thread_.detach();
                worker_.reset();
            }
            throw CallAbandoned();
        }
        lock.lock();
    }
}

} // namespace kv::sys
