#include "identity.h"

// The socket types before anything brings windows.h, whose older ones they would clash with.
#include <winsock2.h>
#include <ws2ipdef.h>
// after them
#include <windows.h>

#include "core/cp1251.h"
#include "core/environment.h"
#include "handles.h"
#include "sized_name.h"
#include "system_info.h"
#include "system_library.h"
#include "text.h"

// after windows.h, which they build on
#include <authz.h>
#include <dsgetdc.h>
#include <iphlpapi.h>
#include <lmcons.h>
// after lmcons.h
#include <lmapibuf.h>
#define SECURITY_WIN32
#include <secext.h>

#include <type_traits>

namespace kv::win32 {
namespace {

using Sid = Win32Identity::Sid;

Sid SidBytes(PSID sid) {
    const auto* bytes = static_cast<const unsigned char*>(sid);
    return Sid(bytes, bytes + GetLengthSid(sid));
}

bool SameSid(const Sid& a, const Sid& b) {
    return EqualSid(const_cast<unsigned char*>(a.data()), const_cast<unsigned char*>(b.data())) != FALSE;
}

// The SIDs of a list of groups, as a token and an authz context give it.
std::vector<Sid> GroupSids(const std::vector<unsigned char>& list) {
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(list.data());
    std::vector<Sid> sids;
    for (DWORD i = 0; i < groups->GroupCount; ++i)
        sids.push_back(SidBytes(groups->Groups[i].Sid));
    return sids;
}

// The groups of the process token, nested groups of the domain included: the logon put them
// there. Deny-only groups count too: the user is a member, whatever the token lets them do.
std::vector<Sid> ProcessTokenGroups() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    const UniqueHandle ownToken(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size && GetTokenInformation(token, TokenGroups, buffer.data(), size, &size))
        return GroupSids(buffer);
    return {};
}

// The SID of an account name; none when the name is unknown, an error when no one answered.
struct Lookup {
    bool answered = false;
    std::optional<Sid> sid;
};

Lookup LookUpAccount(const std::string& name) {
    const std::wstring wide = Wide(name);
    DWORD sidSize = 0, domainSize = 0;
    SID_NAME_USE use;
    LookupAccountNameW(nullptr, wide.c_str(), nullptr, &sidSize, nullptr, &domainSize, &use);
    const DWORD error = GetLastError();
    if (error == ERROR_NONE_MAPPED)
        return {true, std::nullopt};
    if (error != ERROR_INSUFFICIENT_BUFFER || sidSize == 0)
        return {};
    Sid sid(sidSize);
    std::wstring domain(domainSize, L'\0');
    if (!LookupAccountNameW(nullptr, wide.c_str(), sid.data(), &sidSize, domain.data(), &domainSize, &use))
        return {};
    return {true, std::move(sid)};
}

HMODULE Secur32() {
    static const HMODULE library = LoadSystemLibrary(L"secur32.dll");
    return library;
}

// GetUserNameExW and GetComputerObjectNameW, which take the same arguments.
using NameOfAccount = decltype(GetUserNameExW);
static_assert(std::is_same_v<NameOfAccount, decltype(GetComputerObjectNameW)>);

// The distinguished name of an account as one of them tells it; none when secur32 has no such
// call or the domain did not tell.
std::optional<std::string> DistinguishedName(NameOfAccount* get) {
    if (!get)
        return std::nullopt;
    return SizedName([get](wchar_t* buffer, ULONG* size) { return get(NameFullyQualifiedDN, buffer, size) != FALSE; },
                     256);
}

std::optional<std::string> UserDn() {
    static NameOfAccount* const get = SystemFunction<NameOfAccount>(Secur32(), "GetUserNameExW");
    return DistinguishedName(get);
}

std::optional<std::string> ComputerDn() {
    static NameOfAccount* const get = SystemFunction<NameOfAccount>(Secur32(), "GetComputerObjectNameW");
    return DistinguishedName(get);
}

std::optional<std::string> SiteName() {
    static const HMODULE netapi = LoadSystemLibrary(L"netapi32.dll");
    static const auto getSite = SystemFunction<decltype(DsGetSiteNameW)>(netapi, "DsGetSiteNameW");
    static const auto free = SystemFunction<decltype(NetApiBufferFree)>(netapi, "NetApiBufferFree");
    LPWSTR site = nullptr;
    if (!getSite || !free || getSite(nullptr, &site) != ERROR_SUCCESS || !site)
        return std::nullopt;
    std::string name = Narrow(site);
    free(site);
    return name;
}

// The groups of the computer's account, as the domain gives them to a context made from its SID
// ("DOMAIN\NAME$"), nested groups included.
std::optional<std::vector<Sid>> ComputerAccountGroups(const std::string& computer) {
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
    if (!initManager || !initContext || !information || !freeContext || !freeManager)
        return std::nullopt;
    const Lookup account = LookUpAccount(computer + "$");
    if (!account.answered || !account.sid)
        return std::nullopt;
    AUTHZ_RESOURCE_MANAGER_HANDLE manager = nullptr;
    if (!initManager(AUTHZ_RM_FLAG_NO_AUDIT, nullptr, nullptr, nullptr, nullptr, &manager))
        return std::nullopt;
    std::optional<std::vector<Sid>> groups;
    AUTHZ_CLIENT_CONTEXT_HANDLE context = nullptr;
    Sid sid = *account.sid;
    if (initContext(0, sid.data(), manager, nullptr, LUID{}, nullptr, &context)) {
        DWORD size = 0;
        information(context, AuthzContextInfoGroupsSids, 0, &size, nullptr);
        std::vector<unsigned char> buffer(size);
        if (size && information(context, AuthzContextInfoGroupsSids, size, &size, buffer.data()))
            groups = GroupSids(buffer);
        freeContext(context);
    }
    freeManager(manager);
    return groups;
}

Membership Among(const std::vector<Sid>& groups, const Sid& group) {
    for (const Sid& member : groups)
        if (SameSid(member, group))
            return Membership::Yes;
    return Membership::No;
}

// RtlGetVersion tells the true version whatever the manifest says; GetVersionEx would tell 6.2
// to a program whose manifest does not name Windows 10.
using RtlGetVersionFunction = LONG WINAPI(OSVERSIONINFOEXW*);

} // namespace

std::string Win32Identity::userName() {
    return Win32SystemInfo().userName();
}

std::string Win32Identity::computerName() {
    return Win32SystemInfo().computerName();
}

std::optional<std::optional<Sid>> Win32Identity::sidOf(const std::string& group) {
    const std::string folded = FoldedText(group);
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (const auto found = sids_.find(folded); found != sids_.end())
            return found->second;
    }
    Lookup lookup = LookUpAccount(group);
    if (!lookup.answered)
        return std::nullopt;
    const std::lock_guard<std::mutex> guard(lock_);
    return sids_.emplace(folded, std::move(lookup.sid)).first->second;
}

Membership Win32Identity::userInGroup(const std::string& group) {
    const std::optional<std::optional<Sid>> sid = sidOf(group);
    if (!sid)
        return Membership::Unknown;
    if (!*sid)
        return Membership::No; // a name no one knows is a group the user is not in
    std::vector<Sid> groups;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (!tokenGroups_)
            tokenGroups_ = ProcessTokenGroups();
        groups = *tokenGroups_;
    }
    return Among(groups, **sid);
}

Membership Win32Identity::groupKnown(const std::string& group) {
    const std::optional<std::optional<Sid>> sid = sidOf(group);
    if (!sid)
        return Membership::Unknown;
    return *sid ? Membership::Yes : Membership::No;
}

std::optional<std::vector<Sid>> Win32Identity::computerGroups() {
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (computerGroups_)
            return computerGroups_;
    }
    std::optional<std::vector<Sid>> groups = ComputerAccountGroups(computerName());
    const std::lock_guard<std::mutex> guard(lock_);
    if (groups)
        computerGroups_ = groups;
    return groups;
}

Membership Win32Identity::computerInGroup(const std::string& group) {
    const std::optional<std::optional<Sid>> sid = sidOf(group);
    if (!sid)
        return Membership::Unknown;
    if (!*sid)
        return Membership::No;
    const std::optional<std::vector<Sid>> groups = computerGroups();
    return groups ? Among(*groups, **sid) : Membership::Unknown;
}

std::optional<std::string> Win32Identity::kept(std::optional<std::optional<std::string>>& slot,
                                               std::optional<std::string> (*ask)()) {
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (slot)
            return *slot;
    }
    std::optional<std::string> answer = ask();
    const std::lock_guard<std::mutex> guard(lock_);
    if (answer)
        slot = answer;
    return answer;
}

std::optional<std::string> Win32Identity::userDistinguishedName() {
    return kept(userDn_, UserDn);
}

std::optional<std::string> Win32Identity::computerDistinguishedName() {
    return kept(computerDn_, ComputerDn);
}

std::optional<std::string> Win32Identity::site() {
    return kept(site_, SiteName);
}

std::optional<WindowsVersion> Win32Identity::windowsVersion() {
    static const auto getVersion =
        SystemFunction<RtlGetVersionFunction>(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!getVersion || getVersion(&info) != 0)
        return std::nullopt;
    return WindowsVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber,
                          info.wProductType != VER_NT_WORKSTATION};
}

bool Win32Identity::is64Bit() {
    // A 64-bit program runs on 64-bit Windows only; a 32-bit one asks whether it runs under WOW64.
    if (sizeof(void*) == 8)
        return true;
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

bool Win32Identity::remoteSession() {
    return GetSystemMetrics(SM_REMOTESESSION) != 0;
}

std::vector<Ipv4Address> Win32Identity::ipv4Addresses() {
    static const auto getAddresses =
        SystemFunction<decltype(GetAdaptersAddresses)>(LoadSystemLibrary(L"iphlpapi.dll"), "GetAdaptersAddresses");
    std::vector<Ipv4Address> addresses;
    if (!getAddresses)
        return addresses;
    constexpr ULONG kFlags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < 3 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = getAddresses(AF_INET, kFlags, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR)
        return addresses;
    for (auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter; adapter = adapter->Next) {
        if (adapter->OperStatus != IfOperStatusUp || adapter->IfType == IF_TYPE_SOFTWARE_LOOPBACK)
            continue;
        for (auto* unicast = adapter->FirstUnicastAddress; unicast; unicast = unicast->Next) {
            const SOCKADDR* socket = unicast->Address.lpSockaddr;
            if (!socket || socket->sa_family != AF_INET)
                continue;
            const auto* in = reinterpret_cast<const SOCKADDR_IN*>(socket);
            const auto* b = reinterpret_cast<const unsigned char*>(&in->sin_addr);
            const std::uint32_t address = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
                                          (std::uint32_t(b[2]) << 8) | std::uint32_t(b[3]);
            addresses.push_back({address, unicast->OnLinkPrefixLength});
        }
    }
    return addresses;
}

std::string Win32Identity::environment(const std::string& name) {
    return ProcessEnvironment(name);
}

} // namespace kv::win32
