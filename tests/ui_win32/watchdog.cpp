/*
 * Runs a thread that sleeps until the destructor sets stopping_ or the deadline passes, with one
 * mutex guarding both flags.
 */
#include "watchdog.h"

namespace kv::test {

Watchdog::Watchdog(std::chrono::seconds deadline, std::function<void()> rescue)
    : thread_([this, deadline, rescue = std::move(rescue)] {
          std::unique_lock lock(mutex_);
          if (stop_.wait_for(lock, deadline, [this] { return stopping_; }))
              return;
          fired_ = true;
          // The mutex is held while rescue runs, so rescue must not call fired().
          while (!stop_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; }))
              rescue();
      }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}

bool Watchdog::fired() const {
    std::lock_guard lock(mutex_);
    return fired_;
}

} // namespace kv::test
