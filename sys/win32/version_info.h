/*
 * Reads a file's version resource for the portable layer through version.dll.
 */
#pragma once
#include "sys/version_info.h"

namespace kv::win32 {

class Win32VersionInfoReader : public ui::VersionInfoReader {
public:
    ui::FileVersionInfo read(const std::string& path) override;
};

} // namespace kv::win32
