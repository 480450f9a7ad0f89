// %NAME% expansion on any text, against variables that refer to themselves and to each other: it
// must end, stay within its length bound, and agree with the plain reading of its rule wherever
// that reading is cheap to follow.
#include "core/expand.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace {

const std::map<std::string, std::string>& Variables() {
    static const std::map<std::string, std::string> variables = {
        {"ProgramFiles", "C:\\Program Files"},
        {"USERNAME", "ivanov"},
        {"EMPTY", ""},
        {"PERCENT", "%"},
        {"HALF", "%USERNAME"},
        {"SELF", "<%SELF%>"},
        {"PING", "%PONG%"},
        {"PONG", "%PING%"},
        {"TWICE", "%TWICE%%TWICE%"},
        {"BIG", std::string(20000, 'x')},
    };
    return variables;
}

std::string Lookup(const std::string& name) {
    const auto it = Variables().find(name);
    return it == Variables().end() ? std::string() : it->second;
}

// The rule as the header states it, step by step: quadratic, so followed only while the text stays
// short and the replacements few; nothing when it gets longer than that.
std::optional<std::string> PlainExpansion(std::string text) {
    constexpr std::size_t kLongest = 4096;
    constexpr int kMostReplacements = 256;
    int replacements = 0;
    for (;;) {
        const std::size_t first = text.find('%');
        if (first == std::string::npos)
            return text;
        const std::size_t second = text.find('%', first + 1);
        if (second == std::string::npos)
            return text;
        const std::string name = text.substr(first + 1, second - first - 1);
        const std::string value = name.empty() ? std::string() : Lookup(name);
        const std::string reference = text.substr(first, second - first + 1);
        for (std::size_t at; (at = text.find(reference)) != std::string::npos;) {
            if (++replacements > kMostReplacements)
                return std::nullopt;
            text.replace(at, reference.size(), value);
            if (text.size() > kLongest)
                return std::nullopt;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string expanded = kv::ExpandEnvVars(input, Lookup);
    FUZZ_CHECK(expanded.size() <= std::max(input.size(), kv::ExpansionBound::kMaxLength));
    // No reference starts before the first percent sign, so that part is never touched.
    const std::size_t first = input.find('%');
    FUZZ_CHECK(expanded.compare(0, first, input.substr(0, first)) == 0);
    if (input.size() <= 512)
        if (const auto plain = PlainExpansion(std::string(input)))
            FUZZ_CHECK(expanded == *plain);
    return 0;
}
