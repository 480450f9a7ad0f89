/*
 * Runs a child mode if one applies, before GoogleTest sees the arguments; otherwise runs the
 * tests.
 */
#include "child_modes.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = kv::test::RunChildMode())
        return *exitCode;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
