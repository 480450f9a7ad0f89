#pragma once
// Small PE32+ files made to measure for the reader's tests: one section that holds the import
// table, the delay-import table and the DLL names, the last name's closing zero being the last
// byte of the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kv::pe::test {

struct Tables {
    std::vector<std::string> imports;
    std::vector<std::string> delayImports;
    // Of every delay-import descriptor; 1 says that it holds RVAs.
    std::uint32_t delayAttributes = 1;
};

// Where the fields that the tests spoil lie in such a file.
inline constexpr std::size_t kPeSignatureAt = 0x40;
inline constexpr std::size_t kOptionalMagicAt = 0x58;
inline constexpr std::size_t kDirectoryCountAt = 0x58 + 108;
inline constexpr std::size_t kImportDirectoryAt = 0x58 + 112 + 8;

std::vector<unsigned char> Image(const Tables& tables);

void Put16(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value);
void Put32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value);

} // namespace kv::pe::test
