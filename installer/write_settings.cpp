// The installer's steps that write "start.ini" into the install folder, from a DLL in the
// package's own table: nothing of it is installed. A failure makes the install fail and roll
// back, so that no computer is left with programs that cannot start or with a menu folder lost.

#include "installer/installed_settings.h"
#include "sys/win32/file_system.h"
#include "sys/win32/text.h"

#include <windows.h>

#include <msi.h>
#include <msiquery.h>

namespace {

std::wstring Property(MSIHANDLE install, const wchar_t* name) {
    wchar_t empty[1] = L"";
    DWORD length = 0;
    if (MsiGetPropertyW(install, name, empty, &length) != ERROR_MORE_DATA)
        return {};
    std::wstring value(length + 1, L'\0');
    length = static_cast<DWORD>(value.size());
    if (MsiGetPropertyW(install, name, value.data(), &length) != ERROR_SUCCESS)
        return {};
    value.resize(length);
    return value;
}

// An error of the install: in the log of a quiet install, in a message box of one with a
// dialog.
void ReportError(MSIHANDLE install, std::string_view text) {
    const MSIHANDLE record = MsiCreateRecord(0);
    MsiRecordSetStringW(record, 0, kv::sys::win32::Wide(text).c_str());
    MsiProcessMessage(install, static_cast<INSTALLMESSAGE>(INSTALLMESSAGE_ERROR | MB_OK), record);
    MsiCloseHandle(record);
}

} // namespace

// Runs before an upgrade removes the older product and before a repair puts back the package's
// empty start.ini: the file found now is the one to keep. A deferred step sees no properties but
// the one named after it, so this hands it everything it writes.
extern "C" __declspec(dllexport) UINT __stdcall PrepareSettings(MSIHANDLE install) {
    kv::installer::InstalledSettings settings;
    settings.folder = kv::sys::win32::Narrow(Property(install, L"INSTALLDIR"));
    settings.menuPath = kv::sys::win32::Narrow(Property(install, L"MENUPATH"));
    settings.hotkey = kv::sys::win32::Narrow(Property(install, L"HOTKEY"));
    settings.localCopy = kv::sys::win32::Narrow(Property(install, L"LOCALCOPY"));
    if (const std::string refused = kv::installer::RefusedSettings(settings); !refused.empty()) {
        ReportError(install, refused);
        return ERROR_INSTALL_FAILURE;
    }
    try {
        kv::sys::win32::Win32FileSystem files;
        const std::string path = kv::installer::InstalledSettingsPath(settings);
        if (files.fileExists(path))
            settings.keptText = files.readFile(path);
    } catch (...) {
        return ERROR_INSTALL_FAILURE;
    }
    const std::wstring data = kv::sys::win32::Wide(kv::installer::InstallerData(settings));
    return MsiSetPropertyW(install, L"WriteSettings", data.c_str()) == ERROR_SUCCESS ? ERROR_SUCCESS
                                                                                     : ERROR_INSTALL_FAILURE;
}

extern "C" __declspec(dllexport) UINT __stdcall WriteSettings(MSIHANDLE install) {
    const std::optional<kv::installer::InstalledSettings> settings =
        kv::installer::ParseInstallerData(kv::sys::win32::Narrow(Property(install, L"CustomActionData")));
    if (!settings)
        return ERROR_INSTALL_FAILURE;
    try {
        kv::sys::win32::Win32FileSystem files;
        files.replaceFile(kv::installer::InstalledSettingsPath(*settings),
                          kv::installer::InstalledSettingsText(*settings));
    } catch (...) {
        return ERROR_INSTALL_FAILURE;
    }
    return ERROR_SUCCESS;
}
