/*
 * Builds a one-section PE32+ file in memory, with only the fields filled in that lead a reader to
 * the DLL names. Image first lays out the section, descriptors in front and names appended behind
 * them, and then writes the headers, whose sizes and addresses depend on the finished section.
 * Put16 and Put32 do the writing in both steps and also serve tests that spoil a field afterwards.
 */
#include "test_image.h"

#include <algorithm>

namespace kv::pe::test {
namespace {

constexpr std::size_t kFileHeaderAt = kPeSignatureAt + 4;
// 112 bytes of fixed fields and 16 directories of 8 bytes make 240, so the section header starts
// at 0x58 + 240 = 0x148 and its 40 bytes end at 0x170, before the section data at 0x200.
constexpr std::uint32_t kOptionalHeaderSize = 112 + 16 * 8;
constexpr std::size_t kSectionHeaderAt = kOptionalMagicAt + kOptionalHeaderSize;
constexpr std::size_t kDelayDirectoryAt = kOptionalMagicAt + 112 + 13 * 8;
constexpr std::uint32_t kSectionFileOffset = 0x200;
constexpr std::uint32_t kSectionAddress = 0x1000;
constexpr std::size_t kImportDescriptorSize = 20;
constexpr std::size_t kDelayDescriptorSize = 32;

// A table's descriptors and the zero one that closes it; nothing for an empty table.
std::size_t TableSize(std::size_t count, std::size_t descriptorSize) {
    return count == 0 ? 0 : (count + 1) * descriptorSize;
}

} // namespace

// Low byte first, as PE files store numbers; at() throws on an offset outside the buffer.
void Put16(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
    bytes.at(at) = static_cast<unsigned char>(value);
    bytes.at(at + 1) = static_cast<unsigned char>(value >> 8);
}

void Put32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

std::vector<unsigned char> Image(const Tables& tables) {
    const std::size_t importSize = TableSize(tables.imports.size(), kImportDescriptorSize);
    const std::size_t delaySize = TableSize(tables.delayImports.size(), kDelayDescriptorSize);
    // Zero-filled, so the closing descriptors need no writing of their own.
    std::vector<unsigned char> section(importSize + delaySize);
    const auto rvaOf = [](std::size_t inSection) { return kSectionAddress + static_cast<std::uint32_t>(inSection); };
    // Takes the address before the section grows. With two imports and one delayed import the
    // tables fill 60 + 64 = 124 bytes, so the first name gets RVA 0x1000 + 124 = 0x107C.
    const auto addName = [&](const std::string& name) {
        const std::uint32_t rva = rvaOf(section.size());
        section.insert(section.end(), name.begin(), name.end());
        section.push_back(0);
        return rva;
    };
    for (std::size_t i = 0; i < tables.imports.size(); ++i)
        Put32(section, i * kImportDescriptorSize + 12, addName(tables.imports[i]));
    for (std::size_t i = 0; i < tables.delayImports.size(); ++i) {
        const std::size_t descriptor = importSize + i * kDelayDescriptorSize;
        Put32(section, descriptor, tables.delayAttributes);
        Put32(section, descriptor + 4, addName(tables.delayImports[i]));
    }

    std::vector<unsigned char> file(kSectionFileOffset + section.size());
    file[0] = 'M';
    file[1] = 'Z';
    Put32(file, 0x3C, kPeSignatureAt);
    Put32(file, kPeSignatureAt, 0x00004550);
    Put16(file, kFileHeaderAt, 0x8664);
    Put16(file, kFileHeaderAt + 2, 1);
    Put16(file, kFileHeaderAt + 16, kOptionalHeaderSize);
    Put16(file, kOptionalMagicAt, 0x20B);
    Put32(file, kDirectoryCountAt, 16);
    // An empty table gets address 0, which marks the directory as absent.
    Put32(file, kImportDirectoryAt, importSize == 0 ? 0 : rvaOf(0));
    Put32(file, kDelayDirectoryAt, delaySize == 0 ? 0 : rvaOf(importSize));
    const auto size = static_cast<std::uint32_t>(section.size());
    Put32(file, kSectionHeaderAt + 8, size);
    Put32(file, kSectionHeaderAt + 12, kSectionAddress);
    Put32(file, kSectionHeaderAt + 16, size);
    Put32(file, kSectionHeaderAt + 20, kSectionFileOffset);
    std::ranges::copy(section, file.begin() + kSectionFileOffset);
    return file;
}

} // namespace kv::pe::test
