// The socket types before anything brings windows.h, whose older ones they would clash with.
#include <winsock2.h>
#include <ws2ipdef.h>
// after them
#include <windows.h>

#include "identity.h"

#include "core/environment.h"
#include "kernel_and_icon_handles.h"
#include "sys/another_user_identity.h"
#include "system_info.h"
#include "system_library.h"

// after windows.h, which it builds on
#include <iphlpapi.h>

namespace kv::sys::win32 {
namespace {

// The groups of the process token, nested groups of the domain included: the logon put them
// there. Deny-only groups count too: the user is a member, whatever the token lets them do.
std::vector<sys::SidText> ProcessTokenGroups() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    const UniqueHandle ownToken(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    std::vector<sys::SidText> sids;
    if (!size || !GetTokenInformation(token, TokenGroups, buffer.data(), size, &size))
        return sids;
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
    for (DWORD i = 0; i < groups->GroupCount; ++i)
        sids.push_back(SidTextOf(groups->Groups[i].Sid));
    return sids;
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

std::vector<sys::SidText> Win32Identity::tokenGroups() {
    const std::lock_guard<std::mutex> guard(lock_);
    if (!tokenGroups_)
        tokenGroups_ = ProcessTokenGroups();
    return *tokenGroups_;
}

Membership Win32Identity::userInGroup(const std::string& group) {
    return sys::MemberBySid(tokenGroups(), group, answers_);
}

Membership Win32Identity::groupKnown(const std::string& group) {
    const std::optional<std::optional<sys::SidText>> sid = answers_.sidOf(group);
    if (!sid)
        return Membership::Unknown;
    return *sid ? Membership::Yes : Membership::No;
}

Membership Win32Identity::computerInGroup(const std::string& group) {
    return sys::MemberBySid(answers_.ownComputerGroups(computerName()), group, answers_);
}

std::optional<std::string> Win32Identity::userDistinguishedName() {
    return answers_.ownUserDn();
}

std::optional<std::string> Win32Identity::computerDistinguishedName() {
    return answers_.ownComputerDn();
}

std::optional<std::string> Win32Identity::site() {
    return answers_.ownSite();
}

std::unique_ptr<sys::IdentityService> Win32Identity::viewedAs(const sys::ViewedPerson& person) {
    return std::make_unique<sys::AnotherUserIdentity>(sys::AskAbout(person, answers_), answers_, *this);
}

std::vector<std::string> Win32Identity::localUsersOffered() {
    // In a domain the administrator names a user of the domain; a computer in a workgroup, or a
    // domain that does not answer, leaves the users of this computer to choose from.
    if (accounts_.joinedToDomain() && !answers_.silent())
        return {};
    return accounts_.localUsers();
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

} // namespace kv::sys::win32
