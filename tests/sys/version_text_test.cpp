#include "sys/version_info.h"

#include <gtest/gtest.h>

namespace kv::sys {
namespace {

TEST(FileVersionText, WritesTheFourPartsInDecimalWithoutLeadingZeros) {
    const struct {
        std::uint32_t mostSignificant;
        std::uint32_t leastSignificant;
        const char* text;
    } cases[] = {
        {0x00010002, 0x00020001, "1.2.2.1"}, {0x000A0000, 0x000000FF, "10.0.0.255"},
        {0x00000000, 0x00000000, "0.0.0.0"}, {0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.65535.65535"},
        {0x00010008, 0x00030000, "1.8.3.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileVersionText(c.mostSignificant, c.leastSignificant), c.text);
}

} // namespace
} // namespace kv::sys
