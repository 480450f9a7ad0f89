/*
 * Reads a file's version resource through version.dll, whose functions are looked up at run time,
 * and reports the fixed file version as text with a count of the values found. One call gives the
 * size for a buffer, the next fills it, and queries then return pointers into it. A failure before
 * the queries gives an empty result.
 */
#include "version_info.h"

#include "system_library.h"
#include "text.h"

#include <vector>

#include <windows.h>

namespace kv::sys::win32 {
namespace {

// version.dll is not one that Windows always takes from its own folder: loaded at first use.
struct VersionFunctions {
    decltype(GetFileVersionInfoSizeW)* size = nullptr;
    decltype(GetFileVersionInfoW)* read = nullptr;
    decltype(VerQueryValueW)* query = nullptr;
};

const VersionFunctions& Version() {
    // Initialised once, even when threads race here. A failed load is kept as well: a null library
    // gives three null pointers, and later calls do not try again.
    static const VersionFunctions functions = [] {
        const HMODULE library = LoadSystemLibrary(L"version.dll");
        return VersionFunctions{
            SystemFunction<decltype(GetFileVersionInfoSizeW)>(library, "GetFileVersionInfoSizeW"),
            SystemFunction<decltype(GetFileVersionInfoW)>(library, "GetFileVersionInfoW"),
            SystemFunction<decltype(VerQueryValueW)>(library, "VerQueryValueW"),
        };
    }();
    return functions;
}

} // namespace

sys::FileVersionInfo Win32VersionInfoReader::read(const std::string& path) {
    const VersionFunctions& version = Version();
    // Without the DLL the file reads as one without version information.
    if (!version.size || !version.read || !version.query)
        return {};
    const std::wstring file = Wide(path);
    DWORD ignored = 0;
    const DWORD size = version.size(file.c_str(), &ignored);
    if (size == 0)
        return {};
    std::vector<unsigned char> block(size);
    if (!version.read(file.c_str(), 0, size, block.data()))
        return {};

    sys::FileVersionInfo info;
    void* value = nullptr;
    UINT length = 0;
    // The length is checked before the cast, and the text is made while `block`, which `value`
    // points into, still lives.
    if (version.query(block.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        info.fileVersionText = sys::FileVersionText(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
        ++info.valuesFound;
    }
    if (version.query(block.data(), L"\\VarFileInfo\\Translation", &value, &length) && length > 0)
        ++info.valuesFound;
    return info;
}

} // namespace kv::sys::win32
