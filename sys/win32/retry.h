#pragma once
// Win32 file calls that fail for a moment while another program holds the file, tried again
// with the waits of sys::RetryWhileInUse.

#include "sys/in_use_retry.h"

#include <windows.h>

namespace kv::sys::win32 {

// The errors of a file that another program holds open for a moment.
inline bool HeldByAnother(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        return true;
    default:
        return false;
    }
}

// Runs a call that reports failure by its result, again after each wait while `passing` takes
// its error for one that may pass; the system's error code of the last failure is left in
// `error`.
template <class Call> bool CallRetryingWhile(bool (*passing)(DWORD), Call call, DWORD& error) {
    const sys::Attempt result = sys::RetryWhileInUse(
        [&] {
            if (call())
                return sys::Attempt::Done;
            error = GetLastError();
            return passing(error) ? sys::Attempt::InUse : sys::Attempt::Failed;
        },
        [](int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); });
    return result == sys::Attempt::Done;
}

} // namespace kv::sys::win32
