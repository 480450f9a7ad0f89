#pragma once
// Files as the tests prepare and judge them: whole, as bytes, under Windows paths.

#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// `folder` with a backslash after it unless it ends with one, then `name`.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);
bool FileExists(const std::wstring& path);
// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);
// Replaces the file with the bytes; tells whether that worked.
bool WriteFileBytes(const std::wstring& path, std::string_view bytes);
bool CreateFolder(const std::wstring& path);

} // namespace e2e
