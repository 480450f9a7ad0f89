// The identity as one walk asks it: each answer is asked of the service once, however many
// conditions need it and however they write a group's or a variable's name.

#include "core/cp1251.h"
#include "sys/call_waiter.h"
#include "tests/common/fake_identity.h"
#include "window/waited_identity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

TEST(WaitedIdentity, AsksEachQuestionOnceAWalkWhateverTheCaseOfItsName) {
    test::FakeIdentity service;
    service.userGroups = {FoldedText(std::string("Бухгалтерия"_cp))};
    service.variables = {{"ROLE", "kassa"}};
    sys::CallWaiter waiter;
    WaitedIdentity identity(service, waiter);
    for (int walk = 0; walk < 2; ++walk) {
        EXPECT_EQ(identity.computerName(), "PC-01");
        EXPECT_EQ(identity.userInGroup(std::string("Бухгалтерия"_cp)), Membership::Yes);
        EXPECT_EQ(identity.userInGroup(std::string("БУХГАЛТЕРИЯ"_cp)), Membership::Yes);
        EXPECT_EQ(identity.computerInGroup(std::string("бухгалтерия"_cp)), Membership::No);
        EXPECT_EQ(identity.environment("role"), "kassa");
        EXPECT_EQ(identity.environment("Role"), "kassa");
        EXPECT_EQ(identity.site(), std::nullopt);
    }
    EXPECT_EQ(service.asked,
              (std::vector<std::string>{"computer", std::string("userInGroup Бухгалтерия"_cp),
                                        std::string("computerInGroup бухгалтерия"_cp), "environment role", "site"}));
    // The next walk asks again.
    WaitedIdentity next(service, waiter);
    service.asked.clear();
    next.environment("ROLE");
    EXPECT_EQ(service.asked, std::vector<std::string>{"environment ROLE"});
}

} // namespace
} // namespace kv
