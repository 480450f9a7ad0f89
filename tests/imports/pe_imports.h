#pragma once
// The DLLs that the Windows loader resolves by name for an executable, read from the import
// tables of its PE32+ file. Portable: the check runs wherever the file can be read.

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::pe {

// The file is not a PE32+ image, or a table points outside it: a check that cannot read the
// tables must fail rather than find nothing.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The names of the import directory and then of the delay-import directory, in table order, as
// the file spells them.
std::vector<std::string> ImportedDlls(std::span<const unsigned char> image);

} // namespace kv::pe
