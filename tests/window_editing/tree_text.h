#pragma once
// Trees written compactly for tables of cases: "A(A1,A2),B" is a root A with two children and a
// second root B. Children in round brackets hang under a collapsed node, in square brackets under
// an expanded one; "A[]" is an expanded node without children, and "" an empty caption.

#include "core/menu_tree.h"

#include <string>
#include <string_view>

namespace kv::test {

// Adds the nodes of `text` to the tree. Each record has the caption as its name and a command
// derived from it, so that a test can see that records travel with their nodes.
void BuildTree(MenuTree& tree, std::string_view text);

std::string TreeText(const MenuTree& tree);

// The record that BuildTree gives a node of this caption.
TMyRun RecordFor(std::string_view caption);

// The first node in pre-order with this caption, or none.
MenuNode* FindNode(const MenuTree& tree, std::string_view caption);

} // namespace kv::test
