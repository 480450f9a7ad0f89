#pragma once
// The identity from the system: the user and the groups of the process token, the computer, the
// Windows version, the session and the IPv4 addresses from local calls; the units, the site and
// the computer's groups from the domain, through DLLs loaded from the system folder at their
// first use (secur32, netapi32, authz, iphlpapi: none of them is one that Windows always takes
// from its own folder).
//
// The answers of the domain are kept for the life of the process, so that each is asked at most
// once per start; an answer that did not come (no controller answered) is asked again at the next
// refresh. Safe to ask from any thread: the lock guards the kept answers only, never a call, so
// that the window's thread never waits on a call of the worker.

#include "sys/identity.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kv::win32 {

class Win32Identity : public ui::IdentityService {
public:
    std::string userName() override;
    Membership userInGroup(const std::string& group) override;
    std::string computerName() override;
    Membership computerInGroup(const std::string& group) override;
    std::optional<std::string> userDistinguishedName() override;
    std::optional<std::string> computerDistinguishedName() override;
    std::optional<std::string> site() override;
    std::optional<WindowsVersion> windowsVersion() override;
    bool is64Bit() override;
    bool remoteSession() override;
    std::vector<Ipv4Address> ipv4Addresses() override;
    std::string environment(const std::string& name) override;
    Membership groupKnown(const std::string& group) override;

    // A SID as its bytes, so that this header needs no Windows header.
    using Sid = std::vector<unsigned char>;

private:
    // The SID of a group name, or none when no one knows the name; unset while no answer came.
    std::optional<std::optional<Sid>> sidOf(const std::string& group);
    // The groups of the computer's account in the domain; none while the domain did not answer.
    std::optional<std::vector<Sid>> computerGroups();
    // An answer of the domain, asked once it came.
    std::optional<std::string> kept(std::optional<std::optional<std::string>>& slot,
                                    std::optional<std::string> (*ask)());

    std::mutex lock_;
    std::map<std::string, std::optional<Sid>> sids_; // by the folded name
    std::optional<std::vector<Sid>> tokenGroups_, computerGroups_;
    std::optional<std::optional<std::string>> userDn_, computerDn_, site_;
};

} // namespace kv::win32
