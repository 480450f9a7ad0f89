#pragma once
// The version information that an executable carries in its resources.

#include <cstdint>
#include <string>

namespace kv::sys {

struct FileVersionInfo {
    // "1.2.2.1": the file version of the fixed part; empty when there is none.
    std::string fileVersionText;
    // How many of the values looked for were found (the fixed part, the translation table);
    // 0 when the file carries no version information or it cannot be read.
    int valuesFound = 0;
};

class VersionInfoReader {
public:
    virtual ~VersionInfoReader() = default;
    virtual FileVersionInfo read(const std::string& path) = 0;
};

// The four 16-bit parts of the two version words in decimal, most significant first, joined
// by ".": no leading zeros, no fixed width.
std::string FileVersionText(std::uint32_t mostSignificant, std::uint32_t leastSignificant);

} // namespace kv::sys
