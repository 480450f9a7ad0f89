/*
 * Reads a file's version resource into memory and reports the fixed version as text, with a count
 * of the values found: 0 when there is no readable resource, at most 2.
 */
#include "sys_version_info.h"

#include "sys_text.h"

#include <vector>

#include <windows.h>

namespace kv::win32 {

ui::FileVersionInfo Win32VersionInfoReader::read(const std::string& path) {
    const std::wstring file = Wide(path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0)
        return {};
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data()))
        return {};

    ui::FileVersionInfo info;
    void* value = nullptr;
    UINT length = 0;
    // The value points into block, so it is used while block lives. The length check guards the
    // cast against a truncated entry.
    if (VerQueryValueW(block.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        info.fileVersionText = ui::FileVersionText(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
        ++info.valuesFound;
    }
    if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) && length > 0)
        ++info.valuesFound;
    return info;
}

} // namespace kv::win32
