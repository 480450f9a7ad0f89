// The INI image on any text, then written to: what it reads must be what it writes, and what it
// writes must read back as the same text and the same values. An input is an INI text, which may
// hold zero characters anywhere; the writes to make are the bytes after its first zero, made into
// the image of the text before it.
#include "core/cp1251.h"
#include "core/ini_image.h"
#include "core/integer_text.h"
#include "core/text_lines.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// No value that the image holds can be this: it keeps no blank or control character at either end.
constexpr std::string_view kMissing = "\x01";

struct Write {
    std::string section, key, value;
};

struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
};

std::string Folded(std::string_view text) {
    std::string out;
    for (char c : text)
        out += static_cast<char>(kv::FoldCase(static_cast<unsigned char>(c)));
    return out;
}

// The sections in the text that text() writes, where a section is its header, its key=value lines
// up to an empty line, and that empty line.
std::vector<Section> SectionsOf(std::string_view text) {
    std::vector<Section> sections;
    bool inSection = false;
    kv::ForEachLine(text, [&](std::string_view line) {
        if (!inSection) {
            FUZZ_CHECK(line.size() >= 2 && line.front() == '[' && line.back() == ']');
            sections.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            inSection = true;
        } else if (line.empty()) {
            inSection = false;
        } else {
            const auto eq = line.find('=');
            FUZZ_CHECK(eq != std::string_view::npos);
            sections.back().entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
    });
    FUZZ_CHECK(!inSection);
    return sections;
}

// Each lookup must find the last entry of its key in the last section of its name, letter case
// aside.
void CheckLookups(const kv::IniImage& ini, const std::vector<Section>& sections) {
    FUZZ_CHECK(ini.sectionCount() == sections.size());
    std::set<std::string> seenSections;
    for (auto s = sections.rbegin(); s != sections.rend(); ++s) {
        if (!seenSections.insert(Folded(s->name)).second)
            continue;
        FUZZ_CHECK(ini.section(s->name) != nullptr);
        std::set<std::string> seenKeys;
        for (auto e = s->entries.rbegin(); e != s->entries.rend(); ++e) {
            const auto& [key, value] = *e;
            if (!seenKeys.insert(Folded(key)).second)
                continue;
            FUZZ_CHECK(ini.readString(s->name, key, kMissing) == value);
            const auto number = kv::ParseInteger(value);
            FUZZ_CHECK(ini.readInteger(s->name, key, -7) == (number ? *number : -7));
        }
    }
}

// What one line of the file can hold: no line end, no blank or control character at either end
// (the reader strips them).
std::string Storable(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return std::string(kv::Strip(text));
}

// A key holds no '=' either: the first one ends the key.
std::string StorableKey(std::string text) {
    std::erase(text, '=');
    return Storable(std::move(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const kv::IniImage loaded{std::string(whole)};
    const std::string first = loaded.text();
    CheckLookups(loaded, SectionsOf(first));
    FUZZ_CHECK(kv::IniImage(first).text() == first);

    const std::size_t zero = whole.find('\0');
    if (zero == std::string_view::npos)
        return 0;
    kv::IniImage ini{std::string(whole.substr(0, zero))};
    FuzzedDataProvider input(data + zero + 1, size - zero - 1);
    std::vector<Write> writes;
    while (input.remaining_bytes() > 0 && writes.size() < 16) {
        Write w{Storable(input.ConsumeRandomLengthString(32)), StorableKey(input.ConsumeRandomLengthString(32)),
                Storable(input.ConsumeRandomLengthString(64))};
        // A key line starting so would read back as a section header or a comment.
        if (!w.key.empty() && (w.key.front() == '[' || w.key.front() == ';'))
            continue;
        if (input.ConsumeBool())
            ini.writeString(w.section, w.key, w.value);
        else
            ini.writeString(ini.writableSection(w.section), w.key, w.value);
        FUZZ_CHECK(ini.readString(w.section, w.key, kMissing) == w.value);
        writes.push_back(std::move(w));
    }
    const std::string written = ini.text();
    const kv::IniImage reread(written);
    FUZZ_CHECK(reread.text() == written);
    CheckLookups(reread, SectionsOf(written));
    std::set<std::pair<std::string, std::string>> seen;
    for (auto it = writes.rbegin(); it != writes.rend(); ++it)
        if (seen.insert({Folded(it->section), Folded(it->key)}).second)
            FUZZ_CHECK(reread.readString(it->section, it->key, kMissing) == it->value);
    return 0;
}
