// The identity as the system tells it, as far as Wine can: the local user and the groups of the
// token, the computer, the version and 64-bit; the domain's calls answer nothing here, which
// conditions take as unknown.

#include "sys/win32/identity.h"

#include "core/condition.h"
#include "sys/win32/system_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kv::sys::win32 {
namespace {

TEST(Win32Identity, NamesTheUserTheComputerAndTheSystem) {
    Win32Identity identity;
    Win32SystemInfo system;
    EXPECT_EQ(identity.userName(), system.userName());
    EXPECT_EQ(identity.computerName(), system.computerName());
    const std::optional<WindowsVersion> version = identity.windowsVersion();
    ASSERT_TRUE(version);
    EXPECT_GE(version->major, 6u);
    EXPECT_GT(version->build, 0u);
    EXPECT_TRUE(identity.is64Bit());
    EXPECT_FALSE(identity.remoteSession());
    for (const Ipv4Address& address : identity.ipv4Addresses()) {
        EXPECT_LE(address.prefixLength, 32u);
        EXPECT_NE(address.address >> 24, 127u); // the loopback adapter is left out
    }
}

TEST(Win32Identity, ComparesTheGroupsOfTheTokenBySid) {
    Win32Identity identity;
    // Wine's user is an administrator; the SID of the built-in group is the same in every
    // language, whatever the name.
    EXPECT_EQ(identity.userInGroup("Administrators"), Membership::Yes);
    EXPECT_EQ(identity.userInGroup("BUILTIN\\Administrators"), Membership::Yes);
    EXPECT_EQ(identity.userInGroup("administrators"), Membership::Yes);
    EXPECT_EQ(identity.userInGroup("Everyone"), Membership::Yes);
    EXPECT_EQ(identity.userInGroup("No Such Group Of Ours 1b7f"), Membership::No);
    // The user's own account is no group of the token.
    EXPECT_EQ(identity.userInGroup(identity.userName()), Membership::No);
}

// What the menu check asks of the names in conditions: the system knows groups whether or not
// the user is in them, and accounts too; a made-up name it does not know.
TEST(Win32Identity, TellsWhichNamesTheSystemKnows) {
    Win32Identity identity;
    EXPECT_EQ(identity.groupKnown("Administrators"), Membership::Yes);
    EXPECT_EQ(identity.groupKnown("BUILTIN\\Guests"), Membership::Yes);
    EXPECT_EQ(identity.groupKnown(identity.userName()), Membership::Yes);
    EXPECT_EQ(identity.groupKnown("No Such Group Of Ours 1b7f"), Membership::No);
}

TEST(Win32Identity, AConditionOnTheUserAndTheComputerHoldsHere) {
    Win32Identity identity;
    const std::string computer = identity.computerName();
    struct Case {
        std::string text;
        bool shown;
    } cases[] = {
        {"group Administrators and computer \"" + computer + "\"", true},
        {"computer \"" + computer.substr(0, 1) + "*\" and 64bit and not remote", true},
        {"windows 7+", true},
        {"group \"No Such Group Of Ours 1b7f\"", false},
        {"user \"" + identity.userName() + "\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EvaluateCondition(c.text, identity).shown, c.shown);
    }
}

// Wine belongs to no domain. (Its GetComputerObjectNameW makes a name up, "CN=VM,CN=Computers,DC=",
// which a computer of a real domain never has: not asserted here.)
TEST(Win32Identity, TheDomainsAnswersAreUnknownOutsideADomain) {
    Win32Identity identity;
    EXPECT_EQ(identity.userDistinguishedName(), std::nullopt);
    EXPECT_EQ(identity.site(), std::nullopt);
    EXPECT_EQ(identity.computerInGroup("Administrators"), Membership::Unknown);
    EXPECT_FALSE(EvaluateCondition("site \"*\" or user ou \"*\"", identity).shown);
}

// Wine's computer is in no domain: a view offers its users, and one of them, the user who runs
// the program, has their local groups there.
TEST(Win32Identity, OffersThisComputersUsersAndShowsOneOfThemWithTheirLocalGroups) {
    Win32Identity identity;
    const std::vector<std::string> users = identity.localUsersOffered();
    EXPECT_NE(std::find(users.begin(), users.end(), identity.userName()), users.end());

    const sys::ViewedPerson person{identity.userName(), "KASSA-07", {6, 1, 7601, false}, false, true};
    const std::unique_ptr<sys::IdentityService> viewed = identity.viewedAs(person);
    EXPECT_EQ(viewed->userName(), identity.userName());
    EXPECT_EQ(viewed->computerName(), "KASSA-07");
    EXPECT_FALSE(viewed->is64Bit());
    EXPECT_TRUE(viewed->remoteSession());
    EXPECT_EQ(viewed->userInGroup("No Such Group Of Ours 1b7f"), Membership::No);
    EXPECT_EQ(viewed->computerInGroup("Administrators"), Membership::Unknown) << "no computer of that name";
    EXPECT_TRUE(EvaluateCondition("windows 7 and not 64bit and remote session", *viewed).shown);
}

} // namespace
} // namespace kv::sys::win32
