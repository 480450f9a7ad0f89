#pragma once
#include <windows.h>

namespace kv::sys::win32 {

// Whether an error of a file test on a network path means that its server gave no answer
// (unreachable, timed out, gone), as opposed to answering that the path names nothing or may
// not be seen.
inline bool ServerGaveNoAnswer(DWORD error) {
    switch (error) {
    case ERROR_BAD_NETPATH:
    case ERROR_REM_NOT_LIST:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETNAME_DELETED:
    case ERROR_SEM_TIMEOUT:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
        return true;
    default:
        return false;
    }
}

} // namespace kv::sys::win32
