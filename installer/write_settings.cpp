// The installer's step that writes "start.ini" into the install folder, from a DLL in the
// package's own table: nothing of it is installed. A failure makes the install fail and roll
// back, so that no computer is left with programs that cannot start.

#include "installer/installed_settings.h"
#include "sys/win32/file_system.h"
#include "sys/win32/text.h"

#include <windows.h>

#include <msi.h>
#include <msiquery.h>

namespace {

// A deferred step sees no properties but the one named after it, which the package sets to
// "[INSTALLDIR]" "[MENUPATH]" just before.
std::wstring StepData(MSIHANDLE install) {
    wchar_t empty[1] = L"";
    DWORD length = 0;
    if (MsiGetPropertyW(install, L"CustomActionData", empty, &length) != ERROR_MORE_DATA)
        return {};
    std::wstring data(length + 1, L'\0');
    length = static_cast<DWORD>(data.size());
    if (MsiGetPropertyW(install, L"CustomActionData", data.data(), &length) != ERROR_SUCCESS)
        return {};
    data.resize(length);
    return data;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall WriteSettings(MSIHANDLE install) {
    const std::optional<kv::installer::InstalledSettings> settings =
        kv::installer::ParseInstallerData(kv::win32::Narrow(StepData(install)));
    if (!settings)
        return ERROR_INSTALL_FAILURE;
    try {
        kv::win32::Win32FileSystem files;
        files.replaceFile(kv::installer::InstalledSettingsPath(*settings),
                          kv::installer::InstalledSettingsText(*settings));
    } catch (...) {
        return ERROR_INSTALL_FAILURE;
    }
    return ERROR_SUCCESS;
}
