// %NAME% expansion on any text, against variables that refer to themselves and to each other: it
// must end, stay within its length bound, leave the text before the first sign alone, and on
// short inputs give what the plain steps give and ask for the same names in the same order,
// wherever those steps end or stop at the greatest length within a small budget.
#include "core/expand.h"
#include "fuzz_check.h"
#include "tests/common/plain_expansion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::map<std::string, std::string>& Variables() {
    static const std::map<std::string, std::string> variables = [] {
        std::map<std::string, std::string> all = {
            {"ProgramFiles", "C:\\Program Files"},
            {"USERNAME", "ivanov"},
            {"EMPTY", ""},
            {"PERCENT", "%"},
            {"HALF", "%USERNAME"},
            // The values that bring their own reference back grow by hundreds of characters a
            // replacement, so that they reach the greatest length after a few dozen and every input
            // stays cheap.
            {"SELF", "<%SELF%" + std::string(1000, '>')},
            {"TWICE", "%TWICE%" + std::string(500, '-') + "%TWICE%"},
            {"PING", "%PONG%"},
            {"PONG", "%PING%"},
            {"BIG", std::string(20000, 'x')},
            // Values that put more signs in, and one that hands a character to each neighbour.
            {"SPLIT", "a%b%c"},
            {"THREE", "%%%"},
            {"xx", "x%%x"},
        };
        // Q0 and R0 are "%", Qj and Rj both "%Q(j-1)%R(j-1)%": %Q8% ends after 511 rounds in a
        // text that stays short and never comes back, the steps that the bound of the work is
        // for. Chains long enough to meet the bound take too long for a fuzzer's input.
        all["Q0"] = all["R0"] = "%";
        for (int j = 1; j <= 8; ++j) {
            const std::string below = std::to_string(j - 1);
            all["Q" + std::to_string(j)] = all["R" + std::to_string(j)] = "%Q" + below + "%R" + below + "%";
        }
        return all;
    }();
    return variables;
}

std::string Value(const std::string& name) {
    const auto it = Variables().find(name);
    return it == Variables().end() ? std::string() : it->second;
}

// The plain steps cost a search of the whole text for each replacement: followed only on inputs
// this short and for this many replacements.
constexpr std::size_t kPlainInput = 64;
constexpr int kPlainReplacements = 128;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> asked;
    const std::string expanded = kv::ExpandEnvVars(input, [&](const std::string& name) {
        asked.push_back(name);
        return Value(name);
    });
    FUZZ_CHECK(expanded.size() <= std::max(input.size(), kv::ExpansionBound::kMaxLength));
    // No reference starts before the first percent sign, so that part is never touched.
    const std::size_t first = input.find('%');
    FUZZ_CHECK(expanded.compare(0, first, input.substr(0, first)) == 0);
    if (input.size() <= kPlainInput) {
        std::vector<std::string> plainAsked;
        kv::test::PlainBudget budget{kPlainReplacements, kv::ExpansionBound::kMaxLength, 1};
        const auto plain = kv::test::PlainExpansion(
            std::string(input),
            [&](const std::string& name) {
                plainAsked.push_back(name);
                return Value(name);
            },
            budget);
        if (plain) {
            FUZZ_CHECK(expanded == plain->text);
            FUZZ_CHECK(asked == plainAsked);
        }
    }
    return 0;
}
