// The conditions that the administrator's guide gives to copy: each must read as written.

#include "core/condition.h"
#include "core/condition_parser.h"
#include "core/cp1251.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace kv {
namespace {

// Descends through every operand, so a kind buried in a nested group counts too. Only Term nodes
// have their kind read, and the set drops repeats.
void KindsOf(const ConditionNode& node, std::set<ConditionTerm::Kind>& out) {
    if (node.op == ConditionNode::Op::Term)
        out.insert(node.term.kind);
    for (const ConditionNode& operand : node.operands)
        KindsOf(operand, out);
}

// Each example reads, and every kind of term has one.
TEST(GuideConditions, EveryExampleReadsAndEveryKindOfTermHasOne) {
    std::ifstream guide(KV_GUIDE_PATH);
    ASSERT_TRUE(guide) << KV_GUIDE_PATH;
    const std::string kKey = "condition=";
    std::vector<std::string> examples;
    for (std::string line; std::getline(guide, line);) {
        // Only spaces are skipped, so an indented example counts and a commented one does not. A
        // blank line gives npos, which must be ruled out first because compare() throws past the
        // end.
        const std::size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && line.compare(at, kKey.size(), kKey) == 0)
            examples.push_back(line.substr(at + kKey.size()));
    }
    std::set<ConditionTerm::Kind> kinds;
    for (const std::string& example : examples) {
        const ParsedCondition parsed = ParseCondition(Utf8ToCp1251(example));
        EXPECT_FALSE(parsed.error) << example << ": "
                                   << (parsed.error ? Cp1251ToUtf8(DescribeConditionError(*parsed.error)) : "");
        KindsOf(parsed.root, kinds);
    }
    // Holds only while Environment is the last enumerator and the values run from 0 without gaps:
    // with last value 5, six kinds are expected.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(ConditionTerm::Kind::Environment) + 1);
}

} // namespace
} // namespace kv
