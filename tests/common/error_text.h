#pragma once
// The text of the error that a call raises, for comparing with the system's own wording.

#include <string>

namespace kv::test {

// The message of the `Error` that `call` throws; "(no error)" when it returns. Any other
// exception goes on to the test, which fails on it.
template <class Error, class Call> std::string ErrorText(Call call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace kv::test
