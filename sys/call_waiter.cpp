#include "call_waiter.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kv::ui {
namespace {

// Short enough that a window whose calls wait keeps painting and moving smoothly; a call that
// answers at once, as local files do, costs no slice at all.
constexpr std::chrono::milliseconds kSlice{5};

} // namespace

// Shared by the waiter and its thread, so that a thread left blocked at the end of the program
// never meets a waiter that is gone.
struct CallWaiter::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable answered;
    Job job;
    bool pending = false;
    bool done = false;
    bool stop = false;

    static void Serve(const std::shared_ptr<Worker>& self) {
        std::unique_lock lock(self->mutex);
        for (;;) {
            self->wake.wait(lock, [&] { return self->pending || self->stop; });
            if (self->stop)
                return;
            self->pending = false;
            const Job job = self->job;
            lock.unlock();
            job.invoke(job.context);
            lock.lock();
            self->done = true;
            self->answered.notify_one();
        }
    }
};

CallWaiter::CallWaiter() = default;

CallWaiter::~CallWaiter() {
    if (!worker_)
        return;
    // An idle worker ends; a blocked one ends with the process.
    const std::lock_guard lock(worker_->mutex);
    worker_->stop = true;
    worker_->wake.notify_one();
}

CallWaiter::Session CallWaiter::waitWith(WhileWaiting hooks) {
    hooks_ = std::move(hooks);
    return Session(*this);
}

void CallWaiter::await(Job job) {
    if (!worker_) {
        worker_ = std::make_shared<Worker>();
        std::thread([worker = worker_] { Worker::Serve(worker); }).detach();
    }
    Worker& worker = *worker_;
    struct Waiting {
        std::atomic<bool>& flag;
        ~Waiting() { flag = false; }
    } const waiting{waiting_};
    waiting_ = true;
    std::unique_lock lock(worker.mutex);
    worker.job = job;
    worker.done = false;
    worker.pending = true;
    worker.wake.notify_one();
    while (!worker.answered.wait_for(lock, kSlice, [&] { return worker.done; })) {
        lock.unlock();
        hooks_->letMessagesRun();
        if (hooks_->programEnding()) {
            // The blocked worker keeps its state; a later call gets a worker of its own.
            worker_.reset();
            abandoned_ = true;
            throw CallAbandoned();
        }
        lock.lock();
    }
}

} // namespace kv::ui
