/*
 * Checks conditions and group tests for a chosen user and computer instead of the ones running the
 * program. AnotherUserRig holds a fake domain, the AccountAnswers over it and the present
 * identity; viewOf asks about the pair and builds the view from the result. Since viewOf already
 * puts questions to the domain, a test that wants it silent must say so before calling it.
 */
#include "sys/another_user_identity.h"

#include "core/condition.h"
#include "tests/common/fake_accounts.h"
#include "tests/common/fake_identity.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::sys {
namespace {

using test::FakeAccounts;

const SidText kPetrov = "S-1-5-21-1-2-3-1201";
const SidText kTill = "S-1-5-21-1-2-3-2007";
const SidText kAccounting = "S-1-5-21-1-2-3-1104";
const SidText kTills = "S-1-5-21-1-2-3-1105";
const SidText kUsers = "S-1-5-32-545";

// The domain is declared before the answers because they are constructed from it, and members are
// initialised in the order of declaration.
struct AnotherUserRig {
    AnotherUserRig() {
        domain.sids = {{"petrov", kPetrov},
                       {"kassa-07$", kTill},
                       {"accounting", kAccounting},
                       {"tills", kTills},
                       {"users", kUsers}};
        domain.groups = {{kPetrov, {kAccounting}}, {kTill, {kTills}}};
        domain.dns = {{kPetrov, "CN=Petrov,OU=Accounts,DC=corp"}, {kTill, "CN=KASSA-07,OU=Tills,DC=corp"}};
        domain.sites = {{"kassa-07", "Kazan"}};
        // Guest is absent from the domain's SIDs, so its groups can come from this list alone.
        domain.localGroups = {{"guest", {"Users"}}};
        here.variables = {{"ROLE", "admin"}};
    }
    AnotherUserIdentity viewOf(const std::string& user, const std::string& computer) {
        // Windows 6.1 build 7601 is Windows 7, which is why "windows 7" holds below and "windows
        // 10+" does not.
        return AnotherUserIdentity(AskAbout({user, computer, {6, 1, 7601, false}, false, true}, answers), answers,
                                   here);
    }
    FakeAccounts domain;
    AccountAnswers answers{domain, nullptr};
    test::FakeIdentity here;
};

TEST(AnotherUserIdentity, ConditionsHoldForTheUserAndComputerAsTheDomainTellsOfThem) {
    AnotherUserRig rig;
    AnotherUserIdentity petrov = rig.viewOf("petrov", "KASSA-07");
    // Each group is tried on both sides: Accounting holds for Petrov but not for the till, and
    // Tills the other way round, so mixing up user and computer would fail.
    const struct {
        std::string_view condition;
        bool shown;
    } cases[] = {
        {"пользователь petrov"_cp, true},
        {"группа Accounting"_cp, true},
        {"группа Tills"_cp, false},
        {"группа компьютера Tills"_cp, true},
        {"группа компьютера Accounting"_cp, false},
        {"подразделение пользователя Accounts"_cp, true},
        {"подразделение компьютера Tills"_cp, true},
        {"сайт Kazan"_cp, true},
        {"компьютер KASSA-*"_cp, true},
        {"windows 7 и не 64бит и удалённый сеанс"_cp, true},
        {"windows 10+"_cp, false},
        // This user's environment, since no one can tell another's.
        {"переменная ROLE=admin"_cp, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateCondition(c.condition, petrov).shown, c.shown) << c.condition;
}

TEST(AnotherUserIdentity, WithoutADomainAUserOfThisComputerHasTheirLocalGroups) {
    AnotherUserRig rig;
    AnotherUserIdentity guest = rig.viewOf("Guest", "HERE");
    EXPECT_EQ(guest.userInGroup("Users"), Membership::Yes);
    // The local list settles the matter, so a group outside it is a plain No; the unknown computer
    // below gets Unknown instead.
    EXPECT_EQ(guest.userInGroup("Accounting"), Membership::No);
    EXPECT_EQ(guest.computerInGroup("Tills"), Membership::Unknown) << "a computer the domain does not know";
    EXPECT_EQ(guest.site(), std::nullopt);
}

TEST(AnotherUserIdentity, ASilentDomainLeavesTheirGroupsUnknownAndIsNotAskedAgain) {
    AnotherUserRig rig;
    rig.domain.silent = true;
    AnotherUserIdentity petrov = rig.viewOf("petrov", "KASSA-07");
    EXPECT_EQ(rig.domain.questions(), 1u) << "only the first question waited for the domain";
    EXPECT_EQ(petrov.userInGroup("Accounting"), Membership::Unknown);
    EXPECT_EQ(petrov.computerInGroup("Tills"), Membership::Unknown);
    EXPECT_EQ(petrov.userDistinguishedName(), std::nullopt);
    EXPECT_EQ(rig.domain.questions(), 1u);
    // Unknown membership doesn't satisfy a condition, so the item stays hidden while the domain is
    // silent.
    EXPECT_FALSE(EvaluateCondition("группа Accounting"_cp, petrov).shown);
}

} // namespace
} // namespace kv::sys
