/*
 * Judges before a rename whether an existing file may be replaced: by its attributes first, then,
 * on a local drive, by checking its security descriptor against the token of the process. When
 * that check cannot be carried out, the file counts as replaceable here.
 */
#include "write_access.h"

#include "kernel_and_icon_handles.h"

#include <vector>

namespace kv::sys::win32 {
namespace {

bool OnThisComputer(const std::wstring& path) {
    std::vector<wchar_t> volume(path.size() + 2);
    // A failed lookup counts as not local, so the permissions are not asked.
    if (!GetVolumePathNameW(path.c_str(), volume.data(), static_cast<DWORD>(volume.size())))
        return false;
    switch (GetDriveTypeW(volume.data())) {
    case DRIVE_FIXED:
    case DRIVE_REMOVABLE:
    case DRIVE_RAMDISK:
        return true;
    default:
        return false;
    }
}

// Whether the permissions of the file let this user write its data; true when they cannot be
// read, which leaves the judgement to the rename.
bool PermitsWritingData(const std::wstring& path) {
    // AccessCheck needs the owner and the group in the descriptor as well as the DACL, and fails
    // without them.
    constexpr SECURITY_INFORMATION kParts =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD size = 0;
    // This call has no buffer and only fetches the size.
    GetFileSecurityW(path.c_str(), kParts, nullptr, 0, &size);
    std::vector<BYTE> descriptor(size);
    if (size == 0 || !GetFileSecurityW(path.c_str(), kParts, descriptor.data(), size, &size))
        return true;

    HANDLE processToken = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, &processToken))
        return true;
    const UniqueHandle ownProcessToken(processToken);
    // AccessCheck judges an impersonation token only.
    HANDLE token = nullptr;
    if (!DuplicateToken(processToken, SecurityImpersonation, &token))
        return true;
    const UniqueHandle ownToken(token);

    GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
    // PRIVILEGE_SET ends in an array of one entry; the union adds room for eight more.
    union {
        PRIVILEGE_SET set;
        BYTE room[sizeof(PRIVILEGE_SET) + 8 * sizeof(LUID_AND_ATTRIBUTES)];
    } privileges{};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL allowed = FALSE;
    // The return value tells whether the check ran, `allowed` what it decided.
    if (!AccessCheck(descriptor.data(), token, FILE_WRITE_DATA, &mapping, &privileges.set, &privilegesSize, &granted,
                     &allowed))
        return true;
    return allowed != FALSE;
}

} // namespace

DWORD WhyNotReplaceable(const std::wstring& path, DWORD attributes) {
    // For example, 0x21 (archive and read-only) shares bit 0x01 with the mask 0x11 and is refused.
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
        return ERROR_ACCESS_DENIED;
    if (OnThisComputer(path) && !PermitsWritingData(path))
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

} // namespace kv::sys::win32
