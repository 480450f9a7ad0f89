#pragma once
#include "core/errors.h"

namespace kv::sys {

// A file test on a network path that got no answer from the server (unreachable, timed out,
// gone). A file system raises it instead of answering "no such file", so that a caller can tell
// a dead server from a missing file; its text is the system's own.
class ServerDidNotAnswer : public PlatformError {
    using PlatformError::PlatformError;
};

} // namespace kv::sys
