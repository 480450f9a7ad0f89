#pragma once
// Keeps a test that waits inside a modal loop (a message box, a menu, a modal form) from
// hanging when what should end that loop never comes: after the deadline it ends the loop from
// another thread, again and again, and the test learns that it had to.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace kv::test {

class Watchdog {
public:
    // `rescue` runs on the watchdog's thread and may only post messages.
    Watchdog(std::chrono::seconds deadline, std::function<void()> rescue);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    bool fired() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    bool fired_ = false;
    std::thread thread_;
};

} // namespace kv::test
