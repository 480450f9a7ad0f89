/*
 * Implements the portable system queries with Win32 calls; a name, path or time that cannot be had
 * comes back empty.
 */
#pragma once
#include "sys/system_info.h"

namespace kv::win32 {

class Win32SystemInfo : public ui::SystemInfo {
public:
    std::string userName() override;
    std::string computerName() override;
    std::string executablePath() override;
    std::string localTimeText() override;
    std::string errorText(std::uint32_t code) override;
};

} // namespace kv::win32
