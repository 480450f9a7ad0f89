/*
 * Repeats an operation while it reports InUse, with at most six attempts and 71 ms of requested
 * waits in all.
 */
#include "in_use_retry.h"

namespace kv::sys {

Attempt RetryWhileInUse(const std::function<Attempt()>& attempt, const std::function<void(int milliseconds)>& wait) {
    Attempt result = attempt();
    for (const int milliseconds : kInUseWaitsMs) {
        if (result != Attempt::InUse)
            break;
        wait(milliseconds);
        result = attempt();
    }
    return result;
}

} // namespace kv::sys
