#pragma once
// Holds the answers of a file system back, as a server that takes its time does, until the test
// opens the gate; a gate never opened is a server that never answers. The state is shared with
// the threads held, so that one still held when the test ends meets no freed memory.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace kv::test {

class AnswerGate {
public:
    // Blocks the calling thread until the gate opens.
    void hold() const {
        const std::shared_ptr<State> state = state_;
        std::unique_lock lock(state->mutex);
        ++state->held;
        state->changed.notify_all();
        state->changed.wait(lock, [&] { return state->open; });
    }
    void open() const {
        const std::lock_guard lock(state_->mutex);
        state_->open = true;
        state_->changed.notify_all();
    }
    // How many calls have met the gate so far.
    int held() const {
        const std::lock_guard lock(state_->mutex);
        return state_->held;
    }
    // Waits until `count` calls have met the gate: a call given up by its caller may reach the
    // share only after that.
    void awaitHeld(int count) const {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [&] { return state_->held >= count; });
    }
    // Holds every answer for `path`.
    auto holding(std::string path) const {
        return [gate = *this, path = std::move(path)](const std::string& asked) {
            if (asked == path)
                gate.hold();
        };
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
        int held = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace kv::test
