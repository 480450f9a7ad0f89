#pragma once
// What the programs ask the system about the session they run in. All texts are Windows-1251.

#include <cstdint>
#include <string>

namespace kv::sys {

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // The login name of the account that runs the program, whole; empty when the system cannot
    // tell.
    virtual std::string userName() = 0;
    // The computer's name, whole; empty when the system cannot tell.
    virtual std::string computerName() = 0;
    // The full path of the running executable.
    virtual std::string executablePath() = 0;
    // The current local time of day in the user's long time format (9:05:07 in a Russian locale).
    virtual std::string localTimeText() = 0;
    // The system's own message for an error code, as the system words it, without the line break
    // that ends it; empty for a code the system has no text for.
    virtual std::string errorText(std::uint32_t code) = 0;
};

} // namespace kv::sys
