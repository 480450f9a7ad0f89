#include "accounts.h"

#include <windows.h>

#include "sized_name.h"
#include "system_library.h"
#include "text.h"

// after windows.h, which they build on
#include <authz.h>
#include <dsgetdc.h>
#include <lmcons.h>
#include <lmerr.h>
#include <lmjoin.h>
#include <sddl.h>
// after lmcons.h
#include <lmaccess.h>
#include <lmapibuf.h>
#define SECURITY_WIN32
#include <secext.h>

#include <type_traits>

namespace kv::sys::win32 {
namespace {

using sys::Reply;
using sys::SidText;

// The errors that mean that no controller answered, rather than that it had nothing to tell.
bool NoOneAnswered(DWORD error) {
    switch (error) {
    case ERROR_NO_SUCH_DOMAIN:
    case ERROR_NO_LOGON_SERVERS:
    case ERROR_DOMAIN_CONTROLLER_NOT_FOUND:
    case ERROR_TRUSTED_DOMAIN_FAILURE:
    case ERROR_TRUSTED_RELATIONSHIP_FAILURE:
    case ERROR_TIMEOUT:
    case ERROR_SEM_TIMEOUT:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_BAD_NETPATH:
    case RPC_S_SERVER_UNAVAILABLE:
    case RPC_S_CALL_FAILED:
    case RPC_S_CALL_FAILED_DNE:
        return true;
    default:
        return false;
    }
}

template <class T> Reply<T> Failed(DWORD error) {
    return NoOneAnswered(error) ? Reply<T>::Silent() : Reply<T>::Of(std::nullopt);
}

HMODULE Secur32() {
    static const HMODULE library = LoadSystemLibrary(L"secur32.dll");
    return library;
}

HMODULE Netapi32() {
    static const HMODULE library = LoadSystemLibrary(L"netapi32.dll");
    return library;
}

// A secur32 name: GetUserNameExW and GetComputerObjectNameW take the same arguments.
using NameOfAccount = decltype(GetUserNameExW);
static_assert(std::is_same_v<NameOfAccount, decltype(GetComputerObjectNameW)>);

template <class Get> Reply<std::string> SizedReply(Get get) {
    DWORD error = ERROR_PROC_NOT_FOUND;
    const std::optional<std::string> name = SizedName(
        [&](wchar_t* buffer, ULONG* size) {
            const bool done = get(buffer, size);
            error = done ? ERROR_SUCCESS : GetLastError();
            return done;
        },
        256);
    if (name)
        return Reply<std::string>::Of(name);
    return Failed<std::string>(error);
}

Reply<std::string> DistinguishedName(const char* function) {
    NameOfAccount* const get = SystemFunction<NameOfAccount>(Secur32(), function);
    if (!get)
        return Reply<std::string>::Of(std::nullopt);
    return SizedReply([get](wchar_t* buffer, ULONG* size) { return get(NameFullyQualifiedDN, buffer, size) != FALSE; });
}

// The SID of a text, in memory that LocalFree gives back.
struct SidFromText {
    explicit SidFromText(const SidText& text) { ConvertStringSidToSidW(Wide(text).c_str(), &sid); }
    ~SidFromText() { LocalFree(sid); }
    SidFromText(const SidFromText&) = delete;
    SidFromText& operator=(const SidFromText&) = delete;
    PSID sid = nullptr;
};

// The names of the entries of a netapi32 list whose entries begin with a name.
template <class Entry, class Enumerate> std::vector<std::string> NamesOf(Enumerate enumerate) {
    static const auto free = SystemFunction<decltype(NetApiBufferFree)>(Netapi32(), "NetApiBufferFree");
    std::vector<std::string> names;
    LPBYTE buffer = nullptr;
    DWORD read = 0, total = 0;
    if (!free || enumerate(&buffer, &read, &total) != NERR_Success || !buffer)
        return names;
    const auto* entries = reinterpret_cast<const Entry*>(buffer);
    for (DWORD i = 0; i < read; ++i)
        names.push_back(Narrow(*reinterpret_cast<const LPWSTR*>(&entries[i])));
    free(buffer);
    return names;
}

} // namespace

SidText SidTextOf(void* sid) {
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text) || !text)
        return {};
    SidText result = Narrow(text);
    LocalFree(text);
    return result;
}

Reply<SidText> Win32Accounts::accountSid(const std::string& name) {
    const std::wstring wide = Wide(name);
    DWORD sidSize = 0, domainSize = 0;
    SID_NAME_USE use;
    LookupAccountNameW(nullptr, wide.c_str(), nullptr, &sidSize, nullptr, &domainSize, &use);
    const DWORD error = GetLastError();
    if (error != ERROR_INSUFFICIENT_BUFFER || sidSize == 0)
        return Failed<SidText>(error);
    std::vector<unsigned char> sid(sidSize);
    std::wstring domain(domainSize, L'\0');
    if (!LookupAccountNameW(nullptr, wide.c_str(), sid.data(), &sidSize, domain.data(), &domainSize, &use))
        return Failed<SidText>(GetLastError());
    const SidText text = SidTextOf(sid.data());
    return Reply<SidText>::Of(text.empty() ? std::nullopt : std::optional(text));
}

Reply<std::vector<SidText>> Win32Accounts::accountGroups(const SidText& account) {
    using Groups = Reply<std::vector<SidText>>;
    static const HMODULE authz = LoadSystemLibrary(L"authz.dll");
    static const auto initManager =
        SystemFunction<decltype(AuthzInitializeResourceManager)>(authz, "AuthzInitializeResourceManager");
    static const auto initContext =
        SystemFunction<decltype(AuthzInitializeContextFromSid)>(authz, "AuthzInitializeContextFromSid");
    static const auto information =
        SystemFunction<decltype(AuthzGetInformationFromContext)>(authz, "AuthzGetInformationFromContext");
    static const auto freeContext = SystemFunction<decltype(AuthzFreeContext)>(authz, "AuthzFreeContext");
    static const auto freeManager =
        SystemFunction<decltype(AuthzFreeResourceManager)>(authz, "AuthzFreeResourceManager");
    const SidFromText sid(account);
    if (!initManager || !initContext || !information || !freeContext || !freeManager || !sid.sid)
        return Groups::Of(std::nullopt);
    AUTHZ_RESOURCE_MANAGER_HANDLE manager = nullptr;
    if (!initManager(AUTHZ_RM_FLAG_NO_AUDIT, nullptr, nullptr, nullptr, nullptr, &manager))
        return Failed<std::vector<SidText>>(GetLastError());
    Groups groups = Groups::Of(std::nullopt);
    AUTHZ_CLIENT_CONTEXT_HANDLE context = nullptr;
    if (initContext(0, sid.sid, manager, nullptr, LUID{}, nullptr, &context)) {
        DWORD size = 0;
        information(context, AuthzContextInfoGroupsSids, 0, &size, nullptr);
        std::vector<unsigned char> buffer(size);
        if (size && information(context, AuthzContextInfoGroupsSids, size, &size, buffer.data())) {
            const auto* list = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
            std::vector<SidText> sids;
            for (DWORD i = 0; i < list->GroupCount; ++i)
                sids.push_back(SidTextOf(list->Groups[i].Sid));
            groups = Groups::Of(std::move(sids));
        }
        freeContext(context);
    } else {
        groups = Failed<std::vector<SidText>>(GetLastError());
    }
    freeManager(manager);
    return groups;
}

Reply<std::string> Win32Accounts::accountDn(const SidText& account) {
    // The account's name as "DOMAIN\name", which TranslateNameW takes; mingw-w64's secext.h
    // knows no format that would take the SID itself.
    static const auto translate = SystemFunction<decltype(TranslateNameW)>(Secur32(), "TranslateNameW");
    const SidFromText sid(account);
    if (!translate || !sid.sid)
        return Reply<std::string>::Of(std::nullopt);
    wchar_t name[256], domain[256];
    DWORD nameSize = 256, domainSize = 256;
    SID_NAME_USE use;
    if (!LookupAccountSidW(nullptr, sid.sid, name, &nameSize, domain, &domainSize, &use))
        return Failed<std::string>(GetLastError());
    const std::wstring samName = std::wstring(domain) + L'\\' + name;
    return SizedReply([&](wchar_t* buffer, ULONG* size) {
        return translate(samName.c_str(), NameSamCompatible, NameFullyQualifiedDN, buffer, size) != FALSE;
    });
}

Reply<std::string> Win32Accounts::ownUserDn() {
    return DistinguishedName("GetUserNameExW");
}

Reply<std::string> Win32Accounts::ownComputerDn() {
    return DistinguishedName("GetComputerObjectNameW");
}

Reply<std::string> Win32Accounts::site(const std::string& computer) {
    static const auto getSite = SystemFunction<decltype(DsGetSiteNameW)>(Netapi32(), "DsGetSiteNameW");
    static const auto free = SystemFunction<decltype(NetApiBufferFree)>(Netapi32(), "NetApiBufferFree");
    if (!getSite || !free)
        return Reply<std::string>::Of(std::nullopt);
    const std::wstring wide = Wide(computer);
    LPWSTR site = nullptr;
    const DWORD error = getSite(computer.empty() ? nullptr : wide.c_str(), &site);
    if (error != ERROR_SUCCESS || !site)
        return Failed<std::string>(error);
    std::string name = Narrow(site);
    free(site);
    return Reply<std::string>::Of(std::move(name));
}

bool Win32Accounts::joinedToDomain() {
    static const auto join = SystemFunction<decltype(NetGetJoinInformation)>(Netapi32(), "NetGetJoinInformation");
    static const auto free = SystemFunction<decltype(NetApiBufferFree)>(Netapi32(), "NetApiBufferFree");
    LPWSTR name = nullptr;
    NETSETUP_JOIN_STATUS status = NetSetupUnknownStatus;
    if (!join || !free || join(nullptr, &name, &status) != NERR_Success)
        return false;
    free(name);
    return status == NetSetupDomainName;
}

std::vector<std::string> Win32Accounts::localUsers() {
    static const auto enumerate = SystemFunction<decltype(NetUserEnum)>(Netapi32(), "NetUserEnum");
    if (!enumerate)
        return {};
    return NamesOf<USER_INFO_0>([](LPBYTE* buffer, DWORD* read, DWORD* total) {
        return enumerate(nullptr, 0, FILTER_NORMAL_ACCOUNT, buffer, MAX_PREFERRED_LENGTH, read, total, nullptr);
    });
}

std::vector<std::string> Win32Accounts::localGroupsOf(const std::string& user) {
    static const auto groups = SystemFunction<decltype(NetUserGetLocalGroups)>(Netapi32(), "NetUserGetLocalGroups");
    if (!groups)
        return {};
    const std::wstring wide = Wide(user);
    return NamesOf<LOCALGROUP_USERS_INFO_0>([&](LPBYTE* buffer, DWORD* read, DWORD* total) {
        return groups(nullptr, wide.c_str(), 0, LG_INCLUDE_INDIRECT, buffer, MAX_PREFERRED_LENGTH, read, total);
    });
}

} // namespace kv::sys::win32
