#include "ini_image.h"

#include "cp1251.h"
#include "integer_text.h"
#include "text_lines.h"

#include <algorithm>
#include <cstring>

namespace kv {
namespace {
constexpr std::size_t kScanLimit = 16;        // sections with more keys than this get a hash index
constexpr std::size_t kBlockSize = 64 * 1024; // texts of writes are kept in blocks of this size
constexpr std::size_t kUsualKeys = 8;
} // namespace

std::ptrdiff_t IniSection::indexOf(std::string_view key) const {
    if (entries_.size() <= kScanLimit) {
        for (std::size_t i = entries_.size(); i-- > 0;)
            if (EqualsIgnoreCase(entries_[i].key, key))
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    if (!indexed_) {
        index_.reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i)
            indexKey(i);
        indexed_ = true;
    }
    return index_.find(key, [this](std::size_t i) { return keyAt(i); });
}

void IniSection::indexKey(std::size_t i) const {
    index_.set(entries_[i].key, i, [this](std::size_t at) { return keyAt(at); });
}

std::optional<std::string_view> IniSection::find(std::string_view key) const {
    const auto i = indexOf(key);
    if (i < 0)
        return std::nullopt;
    return entries_[static_cast<std::size_t>(i)].value;
}

IniImage::IniImage(std::string text) : loaded_(std::make_unique<std::string>(std::move(text))) {
    IniSection* current = nullptr;
    ForEachLine(*loaded_, [&](std::string_view raw) {
        const std::string_view line = Strip(raw);
        if (line.empty() || line.front() == ';')
            return;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            current = &sections_.emplace_back(Strip(line.substr(1, line.size() - 2)));
            return;
        }
        const auto eq = line.find('=');
        if (!current || eq == std::string_view::npos)
            return;
        // The menu's sections hold five keys: one allocation instead of four growths.
        if (current->entries_.empty())
            current->entries_.reserve(kUsualKeys);
        current->entries_.push_back({Strip(line.substr(0, eq)), Strip(line.substr(eq + 1))});
    });
    // Indexed once the sections are known, so that the index is sized by what the file holds;
    // in file order, so that the last occurrence of a name is the one found.
    sectionIndex_.reserve(sections_.size());
    for (std::size_t i = 0; i < sections_.size(); ++i)
        indexSection(i);
}

void IniImage::indexSection(std::size_t i) {
    sectionIndex_.set(sections_[i].name(), i, [this](std::size_t at) { return sections_[at].name(); });
}

std::ptrdiff_t IniImage::sectionPosition(std::string_view name) const {
    return sectionIndex_.find(name, [this](std::size_t i) { return sections_[i].name(); });
}

const IniSection* IniImage::section(std::string_view name) const {
    const auto i = sectionPosition(name);
    return i < 0 ? nullptr : &sections_[static_cast<std::size_t>(i)];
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

std::string_view IniImage::keep(std::string_view text) {
    if (text.empty())
        return {};
    if (blockLeft_ < text.size()) {
        const std::size_t size = std::max<std::size_t>(kBlockSize, text.size());
        blockFree_ = blocks_.emplace_back(std::make_unique<char[]>(size)).get();
        blockLeft_ = size;
    }
    std::memcpy(blockFree_, text.data(), text.size());
    std::string_view kept(blockFree_, text.size());
    blockFree_ += text.size();
    blockLeft_ -= text.size();
    return kept;
}

IniSection& IniImage::writableSection(std::string_view name) {
    const auto i = sectionPosition(name);
    if (i >= 0)
        return sections_[static_cast<std::size_t>(i)];
    IniSection& created = sections_.emplace_back(keep(name));
    created.entries_.reserve(kUsualKeys);
    indexSection(sections_.size() - 1);
    return created;
}

void IniImage::writeString(std::string_view section, std::string_view key, std::string_view value) {
    writeString(writableSection(section), key, value);
}

void IniImage::writeString(IniSection& s, std::string_view key, std::string_view value) {
    const auto i = s.indexOf(key);
    if (i >= 0) {
        IniSection::Entry& entry = s.entries_[static_cast<std::size_t>(i)];
        // Both spellings fold alike, so the key's place in the section's index stays right.
        if (entry.key != key)
            entry.key = keep(key);
        entry.value = keep(value);
        return;
    }
    s.entries_.push_back({keep(key), keep(value)});
    if (s.indexed_)
        s.indexKey(s.entries_.size() - 1);
}

void IniImage::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

std::string IniImage::text() const {
    std::size_t size = 0;
    for (const auto& s : sections_) {
        size += s.name().size() + 6;
        for (const auto& e : s.entries_)
            size += e.key.size() + e.value.size() + 3;
    }
    std::string out;
    out.reserve(size);
    for (const auto& s : sections_) {
        out += '[';
        out += s.name();
        out += "]\r\n";
        for (const auto& e : s.entries_) {
            out += e.key;
            out += '=';
            out += e.value;
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

} // namespace kv
