/*
 * Puts the Win32 version resource behind the portable reader interface.
 */
#pragma once
#include "sys/version_info.h"

namespace kv::sys::win32 {

class Win32VersionInfoReader : public sys::VersionInfoReader {
public:
    sys::FileVersionInfo read(const std::string& path) override;
};

} // namespace kv::sys::win32
