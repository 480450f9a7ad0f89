#pragma once
// What a thread that the test left behind (a worker whose call was given up) saw once it went on:
// the thread gives a text, the test waits for it with a deadline. The state is shared with the
// thread, so that a thread that gives its text after the test ended meets no freed memory.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kv::test {

class LateAnswer {
public:
    void give(std::string text) const {
        const std::shared_ptr<State> state = state_;
        const std::lock_guard lock(state->mutex);
        state->text = std::move(text);
        state->given.notify_all();
    }
    // The text given; "(none within a minute)" for a thread that never got that far.
    std::string await() const {
        std::unique_lock lock(state_->mutex);
        if (!state_->given.wait_for(lock, std::chrono::minutes(1), [&] { return state_->text.has_value(); }))
            return "(none within a minute)";
        return *state_->text;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable given;
        std::optional<std::string> text;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace kv::test
