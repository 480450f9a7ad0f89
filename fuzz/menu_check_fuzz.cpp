// The menu check and the code-page step before it on any file: they must end on every input, a
// text taken for Unicode must decode to no more bytes than it has, one taken for UTF-8 without a
// mark must hold no character that Windows-1251 lacks, a Windows-1251 text must pass untouched,
// and every finding must be one line without a control character.
#include "core/menu_check.h"
#include "core/text_encoding.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const kv::DecodedText decoded = kv::DecodeFileText(input);
    FUZZ_CHECK(decoded.text.size() <= input.size());
    if (decoded.found == kv::TextEncoding::Windows1251)
        FUZZ_CHECK(decoded.text == input);
    if (decoded.found == kv::TextEncoding::Utf8)
        FUZZ_CHECK(decoded.unmappable == 0);
    const kv::Findings findings =
        kv::CheckMenuText(input, [](const std::string& name) { return name == "SystemRoot" ? "C:\\Windows" : ""; });
    for (const kv::Finding& finding : findings) {
        const std::string line = kv::FindingLine(finding);
        for (const char c : line)
            FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && c != '\x98');
    }
    return 0;
}
