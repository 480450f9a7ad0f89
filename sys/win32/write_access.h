#pragma once
// Whether an existing file may be replaced by this user. The rename that replaces a file asks
// only for rights on its name (and Wine lets it replace even a write-protected file), so the
// file's own protection is asked first.

#include <string>

#include <windows.h>

namespace kv::sys::win32 {

// Why the existing file at `path`, which has these attributes, is not to be replaced, or
// ERROR_SUCCESS. A folder and a file with the read-only attribute are refused, and so is a file on
// a disk of this computer whose permissions do not let this user write its data. On a network
// drive the server judges by the rights that the user has there, which the user's token here does
// not show (groups of the server, an administrator's full token): its answer to the rename counts.
DWORD WhyNotReplaceable(const std::wstring& path, DWORD attributes);

} // namespace kv::sys::win32
