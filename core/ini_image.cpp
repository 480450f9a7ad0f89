#include "ini_image.h"

#include "cp1251.h"
#include "ini_line.h"
#include "integer_text.h"
#include "text_lines.h"

#include <algorithm>
#include <cstring>

namespace kv {
namespace {
constexpr std::size_t kScanLimit = 16; // sections with more keys than this get a hash index
constexpr std::size_t kUsualKeys = 5;  // as many as the menu's sections hold
} // namespace

std::ptrdiff_t IniSection::indexOf(std::string_view key) const {
    if (index_)
        return index_->find(key, [this](std::size_t i) { return keyAt(i); });
    for (std::size_t i = count_; i-- > 0;)
        if (EqualsIgnoreCase(entries_[i].key, key))
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

std::optional<std::string_view> IniSection::find(std::string_view key) const {
    const auto i = indexOf(key);
    if (i < 0)
        return std::nullopt;
    return entries_[static_cast<std::size_t>(i)].value;
}

IniImage::IniImage(std::string text)
    // Sections and entries take somewhat more room than the lines that hold them.
    : loaded_(std::make_unique<std::string>(std::move(text))),
      arena_(std::max<std::size_t>(4096, loaded_->size() * 2)) {
    IniSection* current = nullptr;
    // The entries of the section being read: placed in the arena whole once the section ends.
    std::vector<IniEntry> pending;
    const auto endSection = [&] {
        if (current) {
            placeEntries(*current, pending, pending.size());
            indexIfLong(*current);
        }
        pending.clear();
    };
    ForEachLine(*loaded_, [&](std::string_view raw) {
        const IniLine line = ReadIniLine(raw);
        if (line.kind == IniLine::Kind::Section) {
            endSection();
            current = &arena_.make<IniSection>(line.name);
            sections_.push_back(current);
        } else if (line.kind == IniLine::Kind::Key && current) {
            pending.push_back({line.name, line.value});
        }
    });
    endSection();
}

void IniImage::placeEntries(IniSection& section, std::span<const IniEntry> entries, std::size_t capacity) {
    IniEntry* placed = capacity ? arena_.allocateArray<IniEntry>(capacity) : nullptr;
    std::copy(entries.begin(), entries.end(), placed);
    section.entries_ = placed;
    section.count_ = entries.size();
    section.capacity_ = capacity;
}

void IniImage::indexIfLong(IniSection& section) {
    if (section.count_ > kScanLimit && !section.index_) {
        section.index_ = keyIndexes_.emplace_back(std::make_unique<FoldedNameIndex>()).get();
        section.index_->reserve(section.count_);
        for (std::size_t i = 0; i < section.count_; ++i)
            indexKey(section, i);
    }
}

void IniImage::indexKey(IniSection& section, std::size_t i) {
    section.index_->set(section.entries_[i].key, i, [&section](std::size_t at) { return section.keyAt(at); });
}

void IniImage::append(IniSection& section, IniEntry entry) {
    // A full section moves to a place twice its size, so that appending costs O(1) on average;
    // the place it leaves stays unused until the image goes.
    if (section.count_ == section.capacity_)
        placeEntries(section, section.entries(), std::max(kUsualKeys, section.capacity_ * 2));
    section.entries_[section.count_++] = entry;
    if (section.index_)
        indexKey(section, section.count_ - 1);
    else
        indexIfLong(section);
}

void IniImage::indexSection(std::size_t i) const {
    sectionIndex_.set(sections_[i]->name(), i, [this](std::size_t at) { return sections_[at]->name(); });
}

std::ptrdiff_t IniImage::sectionPosition(std::string_view name) const {
    if (!sectionsIndexed_ && !sectionLookedUp_) {
        sectionLookedUp_ = true;
        for (std::size_t i = sections_.size(); i-- > 0;)
            if (EqualsIgnoreCase(sections_[i]->name(), name))
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    if (!sectionsIndexed_) {
        // Sized by what the image holds; in file order, so that the last occurrence of a name is
        // the one found.
        sectionIndex_.reserve(sections_.size());
        for (std::size_t i = 0; i < sections_.size(); ++i)
            indexSection(i);
        sectionsIndexed_ = true;
    }
    return sectionIndex_.find(name, [this](std::size_t i) { return sections_[i]->name(); });
}

const IniSection* IniImage::section(std::string_view name) const {
    const auto i = sectionPosition(name);
    return i < 0 ? nullptr : sections_[static_cast<std::size_t>(i)];
}

std::string IniImage::readString(std::string_view section, std::string_view key, std::string_view fallback) const {
    if (const IniSection* s = this->section(section))
        if (auto value = s->find(key))
            return std::string(*value);
    return std::string(fallback);
}

std::int32_t IniImage::readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
    if (const IniSection* s = this->section(section))
        if (auto value = s->find(key))
            if (auto number = ParseInteger(*value))
                return *number;
    return fallback;
}

IniSection& IniImage::writableSection(std::string_view name) {
    const auto i = sectionPosition(name);
    if (i >= 0)
        return *sections_[static_cast<std::size_t>(i)];
    return addSection(name);
}

IniSection& IniImage::addSection(std::string_view name) {
    IniSection& created = arena_.make<IniSection>(arena_.keep(name));
    sections_.push_back(&created);
    if (sectionsIndexed_)
        indexSection(sections_.size() - 1);
    return created;
}

void IniImage::writeString(std::string_view section, std::string_view key, std::string_view value) {
    writeString(writableSection(section), key, value);
}

void IniImage::writeString(IniSection& s, std::string_view key, std::string_view value) {
    write(s, key, value, [this](std::string_view text) { return arena_.keep(text); });
}

void IniImage::writeStringView(IniSection& s, std::string_view key, std::string_view value) {
    write(s, key, value, [](std::string_view text) { return text; });
}

template <typename Keep>
void IniImage::write(IniSection& s, std::string_view key, std::string_view value, const Keep& keep) {
    const auto i = s.indexOf(key);
    if (i < 0) {
        append(s, {keep(key), keep(value)});
        return;
    }
    IniEntry& entry = s.entries_[static_cast<std::size_t>(i)];
    // Both spellings fold alike, so the key's place in the section's index stays right.
    if (entry.key != key)
        entry.key = keep(key);
    if (entry.value != value)
        entry.value = keep(value);
}

void IniImage::eraseKey(IniSection& s, std::string_view key) {
    if (s.indexOf(key) < 0)
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.count_; ++i)
        if (!EqualsIgnoreCase(s.entries_[i].key, key))
            s.entries_[kept++] = s.entries_[i];
    s.count_ = kept;
    // The index holds positions, which moved: built again from what is left.
    if (s.index_) {
        *s.index_ = FoldedNameIndex();
        s.index_->reserve(s.count_);
        for (std::size_t i = 0; i < s.count_; ++i)
            indexKey(s, i);
    }
}

void IniImage::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

std::string IniImage::text() const {
    std::size_t size = 0;
    for (const IniSection* s : sections_) {
        size += s->name().size() + 6;
        for (const IniEntry& e : s->entries())
            size += e.key.size() + e.value.size() + 3;
    }
    // Sized once and filled by plain copies: the text of a large menu is a million short pieces.
    std::string out(size, '\0');
    char* at = out.data();
    const auto put = [&at](std::string_view piece) {
        if (piece.empty()) // an empty view may have no data to copy from
            return;
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    };
    for (const IniSection* s : sections_) {
        put("[");
        put(s->name());
        put("]\r\n");
        for (const IniEntry& e : s->entries()) {
            put(e.key);
            put("=");
            put(e.value);
            put("\r\n");
        }
        put("\r\n");
    }
    return out;
}

} // namespace kv
