#pragma once
// An INI file held whole in memory: loaded from a text, read and changed by section and key
// (names compared without regard to letter case, Cyrillic included; the last occurrence of a
// name wins), and written back as a whole in its own fixed form. Lookups are hashed, so reading
// every key of a large file costs time linear in its size. A lookup builds the index of section
// names on the way, so one image serves one thread at a time, reading included.

#include "arena.h"
#include "folded_name_index.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct IniEntry {
    std::string_view key;
    std::string_view value;
};

class IniSection {
public:
    explicit IniSection(std::string_view name) : name_(name) {}
    std::string_view name() const { return name_; }
    // The value of the last line with this key, or nothing.
    std::optional<std::string_view> find(std::string_view key) const;
    // Every key line in the order of the file, each occurrence of a key included: for a reader
    // that wants several keys of the section in one pass.
    std::span<const IniEntry> entries() const { return {entries_, count_}; }

private:
    friend class IniImage;
    std::ptrdiff_t indexOf(std::string_view key) const;
    std::string_view keyAt(std::size_t i) const { return entries_[i].key; }

    std::string_view name_;
    IniEntry* entries_ = nullptr;
    std::size_t count_ = 0;
    std::size_t capacity_ = 0;
    // Kept by the image, for sections long enough that scanning them would cost more.
    FoldedNameIndex* index_ = nullptr;
};

class IniImage {
public:
    IniImage() = default;
    // Keeps the text and parses it where it lies; a file read whole is moved in, not copied.
    explicit IniImage(std::string text);
    IniImage(IniImage&&) noexcept = default;
    IniImage& operator=(IniImage&&) noexcept = default;

    const IniSection* section(std::string_view name) const;
    // Every section in file order, each occurrence of a name included.
    std::size_t sectionCount() const { return sections_.size(); }
    const IniSection& sectionAt(std::size_t i) const { return *sections_[i]; }
    IniSection& sectionAt(std::size_t i) { return *sections_[i]; }

    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // The default for a missing key, an empty value or a value that is not a whole number.
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;

    // The key's line, in place or appended at the end of the section, becomes `key=value` as
    // spelled here, whatever spelling the file had.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    // For a writer that puts many keys into one section: the section found once, created at the
    // end of the file when missing. It stays where it is for the life of the image.
    IniSection& writableSection(std::string_view name);
    // A new section at the end of the file, for a writer that has found none of that name
    // itself; should there be one, the new one is the last occurrence.
    IniSection& addSection(std::string_view name);
    void writeString(IniSection& section, std::string_view key, std::string_view value);
    // The same, keeping the key and the value as views rather than copies: for a writer of many
    // texts (a menu's save) that live longer than the image, or stay unchanged as long as it does.
    void writeStringView(IniSection& section, std::string_view key, std::string_view value);

    // Takes every line of the key out of the section; nothing changes when it has none.
    void eraseKey(IniSection& section, std::string_view key);

    // The file as written: per section its header, its key=value lines and one empty line, CR LF.
    std::string text() const;

private:
    std::ptrdiff_t sectionPosition(std::string_view name) const;
    void indexSection(std::size_t i) const;
    void indexKey(IniSection& section, std::size_t i);
    void placeEntries(IniSection& section, std::span<const IniEntry> entries, std::size_t capacity);
    void indexIfLong(IniSection& section);
    void append(IniSection& section, IniEntry entry);
    template <typename Keep>
    void write(IniSection& section, std::string_view key, std::string_view value, const Keep& keep);

    // Every name and value is a view into the loaded text or into the arena, which keeps the
    // texts of writes; the arena also holds the sections and their entries. Both keep their
    // contents in place for the life of the image, moves included.
    std::unique_ptr<std::string> loaded_;
    Arena arena_;
    std::vector<IniSection*> sections_;
    std::vector<std::unique_ptr<FoldedNameIndex>> keyIndexes_;
    // Built at the second lookup of a section by name: a reader that looks up one section (the
    // menu's GLOBAL) scans for it once instead of hashing every name of the file.
    mutable FoldedNameIndex sectionIndex_;
    mutable bool sectionsIndexed_ = false;
    mutable bool sectionLookedUp_ = false;
};

} // namespace kv
