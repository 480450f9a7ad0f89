// A menu item's condition as anyone may have written it: the parser must end on every text and
// place every part inside it; the verdict must hide what cannot be read, quote a part of the text
// that reads on its own, and come out the same when asked again.
#include "core/condition.h"
#include "core/condition_parser.h"
#include "fuzz_check.h"
#include "tests/common/fake_identity.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void CheckPlaces(const kv::ConditionNode& node, std::size_t size) {
    FUZZ_CHECK(node.begin < node.end && node.end <= size);
    for (const kv::ConditionNode& operand : node.operands) {
        FUZZ_CHECK(operand.begin >= node.begin && operand.end <= node.end);
        CheckPlaces(operand, size);
    }
    FUZZ_CHECK((node.op == kv::ConditionNode::Op::Term) == node.operands.empty());
}

kv::test::FakeIdentity Someone() {
    kv::test::FakeIdentity who;
    who.userGroups = {"buh"};
    who.unknownGroups = {"far"};
    who.computerDn = "CN=PC-01,OU=Tills,DC=corp,DC=local";
    who.addresses = {{0x0A010203, 16}};
    who.variables = {{"ROLE", "kassa"}};
    return who;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const kv::ParsedCondition parsed = kv::ParseCondition(text);
    if (parsed.error)
        FUZZ_CHECK(parsed.error->position >= 1 && parsed.error->position <= size + 1 && !parsed.error->reason.empty());
    else
        CheckPlaces(parsed.root, size);

    kv::test::FakeIdentity who = Someone();
    const kv::ConditionVerdict verdict = kv::EvaluateCondition(text, who);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        FUZZ_CHECK(verdict.shown && who.asked.empty());
        return 0;
    }
    if (parsed.error) {
        FUZZ_CHECK(!verdict.shown && verdict.part == text && who.asked.empty());
        return 0;
    }
    FUZZ_CHECK(text.find(verdict.part) != std::string::npos && !verdict.found.empty());
    FUZZ_CHECK(!kv::ParseCondition(verdict.part).error);
    kv::test::FakeIdentity again = Someone();
    const kv::ConditionVerdict second = kv::EvaluateCondition(text, again);
    FUZZ_CHECK(second.shown == verdict.shown && second.part == verdict.part && second.found == verdict.found);
    return 0;
}
