#pragma once
// The check of a menu file's text: what the reader would make of it that its author did not mean.
// The checks of paths, servers and icon files, which need the system, come on top of it in the
// window layer.

#include "check_finding.h"
#include "environment.h"
#include "identity.h"
#include "ini_image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kv {

// The whole file as it lies on disk, before any decoding; the findings in the order of the
// checks: the code page, "GLOBAL", the numbering of the item sections, the keys of each, then
// the conditions.
Findings CheckMenuText(std::string_view bytes, const EnvLookup& environment);

namespace menu_check {

// The parts of CheckMenuText, each over the decoded image.
void CheckEncoding(std::string_view bytes, Findings& out);
void CheckGlobal(const IniImage& ini, Findings& out);
void CheckNumbering(const IniImage& ini, Findings& out);
void CheckItemKeys(const IniImage& ini, const EnvLookup& environment, Findings& out);
// The conditions that cannot be read, and once for the menu, when any item has one, that the
// legacy list cannot hold them.
void CheckConditions(const IniImage& ini, Findings& out);

// Whether the system knows a group of that name: No for a name no one knows, Unknown when no one
// could tell.
using GroupLookup = std::function<Membership(const std::string& group)>;
// Each group that a readable condition names, asked once however many items name it; a name
// the system does not know is a warning at the first item that names it.
void CheckConditionGroups(const IniImage& ini, const GroupLookup& known, Findings& out);

// The number of an item section as the saver names it (decimal, no sign, no leading zero),
// or -1 for any other name.
long long ItemSectionNumber(std::string_view name);

// "Count" as the check takes it: the readable one, or else the number of item sections found. A
// menu whose Count is missing, no number or below zero reads empty, and the faults of its items
// would show only once that is mended; so they are reported in the same run.
std::int32_t ItemCount(const IniImage& ini);

// The text in «», as the findings quote what the file says.
std::string Quoted(std::string_view text);

Finding Warn(std::string_view section, std::string_view key, std::string text);
Finding Fail(std::string_view section, std::string_view key, std::string text);

} // namespace menu_check
} // namespace kv
