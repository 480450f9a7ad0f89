// %NAME% expansion on any text, against variables that refer to themselves and to each other: it
// must end, stay within its length bound, and agree with the plain reading of its rule wherever
// that reading is cheap to follow.
#include "core/expand.h"
#include "fuzz_check.h"
#include "tests/common/plain_expansion.h"

#include <cstddef>
#include <cstdint>
#include <map>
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

// The plain steps are quadratic: followed only while the text stays this short and the
// replacements this few.
constexpr std::size_t kPlainLongest = 4096;
constexpr int kPlainReplacements = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string expanded = kv::ExpandEnvVars(input, Lookup);
    FUZZ_CHECK(expanded.size() <= std::max(input.size(), kv::ExpansionBound::kMaxLength));
    // No reference starts before the first percent sign, so that part is never touched.
    const std::size_t first = input.find('%');
    FUZZ_CHECK(expanded.compare(0, first, input.substr(0, first)) == 0);
    if (input.size() <= 512) {
        kv::test::PlainBudget budget{kPlainReplacements, kPlainLongest};
        if (const auto plain = kv::test::PlainExpansion(std::string(input), Lookup, budget))
            FUZZ_CHECK(expanded == *plain);
    }
    return 0;
}
