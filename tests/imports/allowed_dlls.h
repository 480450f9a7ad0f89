#pragma once
// The DLLs that our executables may import: those that Windows 7 SP1 and later never look for
// beside the program.

#include <string_view>

namespace kv::pe {

// Whether an import of that name, as the import table spells it, is one of them: letter case
// aside, the name must be exactly one of the list.
bool IsAllowedImport(std::string_view dll);

} // namespace kv::pe
