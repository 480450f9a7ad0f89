#include "pe_imports.h"

#include <cstddef>
#include <cstdint>

namespace kv::pe {
namespace {

// Offsets and sizes of the PE/COFF format that the reading needs.
constexpr std::size_t kNewHeaderOffsetField = 0x3C;
constexpr std::uint32_t kPeSignature = 0x00004550; // "PE\0\0"
constexpr std::size_t kFileHeaderSize = 20;
constexpr std::size_t kSectionCountField = 2;
constexpr std::size_t kOptionalHeaderSizeField = 16;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::size_t kDirectoryCountField = 108;
constexpr std::size_t kDirectoriesField = 112;
constexpr std::size_t kDirectoryEntrySize = 8;
constexpr std::size_t kSectionHeaderSize = 40;
// Set in every delay-import descriptor of today's linkers; without it the descriptor holds
// addresses instead of RVAs, which this reader does not follow.
constexpr std::uint32_t kDelayRvaBased = 1;

// The two tables of DLLs: their data directory, the size of a descriptor and where in it the
// RVA of the DLL's name lies.
struct Table {
    std::uint32_t directory;
    std::size_t descriptorSize;
    std::size_t nameField;
    bool delayed;
};
constexpr Table kImports{1, 20, 12, false};
constexpr Table kDelayImports{13, 32, 4, true};

struct Section {
    std::uint32_t address;
    std::uint32_t size;
    std::uint32_t fileOffset;
    std::uint32_t fileSize;
};

class Image {
public:
    explicit Image(std::span<const unsigned char> bytes) : bytes_(bytes) {
        if (bytes_.size() < 2 || bytes_[0] != 'M' || bytes_[1] != 'Z')
            throw FormatError("no MZ header");
        const std::size_t header = u32(kNewHeaderOffsetField);
        if (u32(header) != kPeSignature)
            throw FormatError("no PE signature");
        const std::size_t fileHeader = header + 4;
        const std::size_t optionalHeader = fileHeader + kFileHeaderSize;
        const std::size_t optionalSize = u16(fileHeader + kOptionalHeaderSizeField);
        if (optionalSize < kDirectoriesField || u16(optionalHeader) != kPe32PlusMagic)
            throw FormatError("not a PE32+ image");
        optionalHeader_ = optionalHeader;
        optionalSize_ = optionalSize;
        const std::size_t sectionTable = optionalHeader + optionalSize;
        const std::size_t count = u16(fileHeader + kSectionCountField);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = sectionTable + i * kSectionHeaderSize;
            // VirtualAddress, VirtualSize, PointerToRawData, SizeOfRawData.
            sections_.push_back({u32(entry + 12), u32(entry + 8), u32(entry + 20), u32(entry + 16)});
        }
    }

    // The RVA of a data directory, 0 when the image has none.
    std::uint32_t directory(std::uint32_t index) const {
        if (index >= u32(optionalHeader_ + kDirectoryCountField))
            return 0;
        const std::size_t entry = kDirectoriesField + index * kDirectoryEntrySize;
        if (entry + kDirectoryEntrySize > optionalSize_)
            throw FormatError("data directory outside the optional header");
        return u32(optionalHeader_ + entry);
    }

    // Where the bytes at an RVA lie in the file: inside the file data of a section.
    std::size_t offsetOf(std::uint64_t rva) const {
        for (const Section& section : sections_) {
            const std::uint32_t size = section.size != 0 ? section.size : section.fileSize;
            if (rva >= section.address && rva - section.address < size) {
                const std::uint64_t inside = rva - section.address;
                if (inside >= section.fileSize)
                    throw FormatError("table in the uninitialised part of a section");
                return static_cast<std::size_t>(section.fileOffset + inside);
            }
        }
        throw FormatError("RVA " + std::to_string(rva) + " outside every section");
    }

    std::uint32_t u32At(std::uint64_t rva) const { return u32(offsetOf(rva)); }

    std::string nameAt(std::uint32_t rva) const {
        std::size_t at = offsetOf(rva);
        std::string name;
        for (; at < bytes_.size() && bytes_[at] != 0; ++at)
            name += static_cast<char>(bytes_[at]);
        if (at >= bytes_.size())
            throw FormatError("DLL name runs past the end of the file");
        return name;
    }

private:
    std::uint32_t u16(std::size_t offset) const { return byte(offset) | byte(offset + 1) << 8; }
    std::uint32_t u32(std::size_t offset) const { return u16(offset) | u16(offset + 2) << 16; }
    std::uint32_t byte(std::size_t offset) const {
        if (offset >= bytes_.size())
            throw FormatError("file ends at " + std::to_string(bytes_.size()) + " bytes, inside a header or table");
        return bytes_[offset];
    }

    std::span<const unsigned char> bytes_;
    std::size_t optionalHeader_ = 0;
    std::size_t optionalSize_ = 0;
    std::vector<Section> sections_;
};

// A table of descriptors that ends with one whose name is 0. The loader stops there too, or
// earlier: no DLL that it loads is left unread.
void ReadNames(const Image& image, const Table& table, std::vector<std::string>& names) {
    const std::uint32_t first = image.directory(table.directory);
    if (first == 0)
        return;
    for (std::uint64_t descriptor = first;; descriptor += table.descriptorSize) {
        const std::uint32_t name = image.u32At(descriptor + table.nameField);
        if (name == 0)
            return;
        if (table.delayed && (image.u32At(descriptor) & kDelayRvaBased) == 0)
            throw FormatError("delay-import descriptor with addresses instead of RVAs");
        names.push_back(image.nameAt(name));
    }
}

} // namespace

std::vector<std::string> ImportedDlls(std::span<const unsigned char> bytes) {
    const Image image(bytes);
    std::vector<std::string> names;
    ReadNames(image, kImports, names);
    ReadNames(image, kDelayImports, names);
    return names;
}

} // namespace kv::pe
