/*
 * Describes the user, computer, program and time as text; these four come back empty when the
 * system call fails.
 */
#pragma once
#include "sys/system_info.h"

namespace kv::sys::win32 {

class Win32SystemInfo : public sys::SystemInfo {
public:
    std::string userName() override;
    std::string computerName() override;
    std::string executablePath() override;
    std::string localTimeText() override;
    std::string errorText(std::uint32_t code) override;
};

} // namespace kv::sys::win32
