// The code page of the file and the keys of "GLOBAL".

#include "cp1251.h"
#include "integer_text.h"
#include "menu_check.h"
#include "menu_keys.h"
#include "text_encoding.h"

namespace kv::menu_check {
namespace {

// The keys and section names of a Unicode file, given in UTF-8, that hold a character without a
// Windows-1251 byte.
void CheckUnmappable(std::string_view utf8, Findings& out) {
    constexpr std::string_view text = " сохранение запишет вместо него «?»"_cp;
    // Parsed without conversion, because converting first would lose the very characters looked
    // for. The ASCII bytes that mark sections and keys never occur inside a multi-byte UTF-8
    // character, so the lines still split correctly.
    const IniImage raw{std::string(utf8)};
    for (std::size_t i = 0; i < raw.sectionCount(); ++i) {
        const IniSection& section = raw.sectionAt(i);
        // The findings carry names in Windows-1251, while the tests below need the unconverted
        // UTF-8.
        const std::string name = Utf8ToCp1251(section.name());
        if (HasUnmappable(section.name()))
            out.push_back(Warn(
                name, "", std::string("в имени секции символ, которого нет в Windows-1251:"_cp) + std::string(text)));
        // A key line gives one finding even when its key and value both hold such a character.
        for (const IniEntry& entry : section.entries())
            if (HasUnmappable(entry.key) || HasUnmappable(entry.value))
                out.push_back(Warn(name, Utf8ToCp1251(entry.key),
                                   std::string("символ, которого нет в Windows-1251:"_cp) + std::string(text)));
    }
}

std::string_view FoundName(TextEncoding found) {
    switch (found) {
    case TextEncoding::Utf8WithMark:
        return "файл в UTF-8 с меткой порядка байтов, а не в Windows-1251:"_cp;
    case TextEncoding::Utf16LittleEndian:
        return "файл в UTF-16 LE, а не в Windows-1251:"_cp;
    case TextEncoding::Utf16BigEndian:
        return "файл в UTF-16 BE, а не в Windows-1251:"_cp;
    // Plain UTF-8 takes the text after the switch; CheckEncoding returns before asking for the
    // name of Windows1251.
    case TextEncoding::Utf8:
    case TextEncoding::Windows1251:
        break;
    }
    return "файл в UTF-8, а не в Windows-1251:"_cp;
}

} // namespace

void CheckEncoding(std::string_view bytes, Findings& out) {
    const TextEncoding found = DetectEncoding(bytes);
    if (found == TextEncoding::Windows1251) {
        if (IsUtf8BeyondWindows1251(bytes))
            out.push_back(Warn("", "",
                               std::string("файл похож на UTF-8, но в нём есть символы, которых нет в Windows-1251:"
                                           " меню читает его как Windows-1251"_cp)));
        return;
    }
    out.push_back(
        Warn("", "", std::string(FoundName(found)) + std::string(" сохранение запишет его в Windows-1251"_cp)));
    // Comes after the general warning, so the list gives the cause first and then the places it
    // affects.
    CheckUnmappable(Utf8TextOf(bytes, found), out);
}

void CheckGlobal(const IniImage& ini, Findings& out) {
    const IniSection* global = ini.section(menu_keys::kGlobal);
    // Findings show the section's name as the file spells it, or the known name when there is no
    // such section.
    const std::string_view name = global ? global->name() : menu_keys::kGlobal;
    const auto count = global ? global->find(menu_keys::kCount) : std::nullopt;
    // After a Count that empties the menu the check goes on as if it were the number of item
    // sections; the finding says so, since the findings of the items rest on it.
    const std::int32_t checked = ItemCount(ini);
    // For example, Count=abc beside [0] and [1] makes ItemCount return 2, and the finding ends
    // with "Count=2". With a readable Count none of the branches below uses this text.
    const std::string assumed =
        checked > 0 ? std::string("; пункты проверены как при Count="_cp) + std::to_string(checked) : std::string();
    // Without item sections the menu is empty either way, so a missing Count goes unreported.
    if (!count) {
        if (checked > 0)
            out.push_back(Fail(name, menu_keys::kCount, std::string("нет ключа: меню будет пустым"_cp) + assumed));
    } else if (const auto number = ParseInteger(*count); !number) {
        out.push_back(
            Fail(name, menu_keys::kCount, Quoted(*count) + std::string(" — не число: меню будет пустым"_cp) + assumed));
    } else if (*number < 0) {
        // Reached only with a parsed number, so the dereference holds; Count=0 passes without a
        // finding.
        out.push_back(Fail(name, menu_keys::kCount, std::string("меньше нуля: меню будет пустым"_cp) + assumed));
    }
    // A missing interval is not reported, only one that is no whole number.
    if (const auto interval = global ? global->find(menu_keys::kUpdateInterval) : std::nullopt)
        if (!ParseInteger(*interval))
            out.push_back(Warn(name, menu_keys::kUpdateInterval,
                               Quoted(*interval) + std::string(" — не число: конфигуратор покажет 10"_cp)));
}

} // namespace kv::menu_check
