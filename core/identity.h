#pragma once
// What a menu item's condition asks about the user, the computer and the session. The programs
// answer from the system (sys/identity.h), tests from a fixed table. Texts are Windows-1251.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// An answer that a domain controller may have to give: unknown when none answered, or when the
// computer belongs to no domain.
enum class Membership { No, Yes, Unknown };

struct WindowsVersion {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    bool server = false; // a server edition, not a workstation

    bool operator==(const WindowsVersion&) const = default;
};

// One IPv4 address of the computer with the length of its network's prefix: 10.1.2.3/16.
struct Ipv4Address {
    std::uint32_t address = 0; // the first octet in the highest byte
    unsigned prefixLength = 0;

    bool operator==(const Ipv4Address&) const = default;
};

class Identity {
public:
    virtual std::string userName() = 0;
    // Whether the user's logon token holds the group of that name ("Бухгалтерия" or
    // "CORP\Бухгалтерия"), nested groups included: the name is turned into its SID and compared
    // with the token's. A name that no one knows is a group the user is not in.
    virtual Membership userInGroup(const std::string& group) = 0;
    virtual std::string computerName() = 0;
    // The same for the computer's account in the domain.
    virtual Membership computerInGroup(const std::string& group) = 0;
    // Distinguished names in the directory ("CN=Иванов,OU=Бухгалтерия,DC=corp,DC=local") and the
    // computer's site; none when the domain did not tell.
    virtual std::optional<std::string> userDistinguishedName() = 0;
    virtual std::optional<std::string> computerDistinguishedName() = 0;
    virtual std::optional<std::string> site() = 0;
    // None when the system did not tell.
    virtual std::optional<WindowsVersion> windowsVersion() = 0;
    virtual bool is64Bit() = 0;
    // A terminal (remote desktop) session.
    virtual bool remoteSession() = 0;
    virtual std::vector<Ipv4Address> ipv4Addresses() = 0;
    // The variable's value, empty when it is not set.
    virtual std::string environment(const std::string& name) = 0;

protected:
    ~Identity() = default;
};

} // namespace kv
