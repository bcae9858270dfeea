// Amounts from replies: what reads as an amount in range, and products computed without wrapping.
#include <limits>

#include <gtest/gtest.h>

#include "core/Amounts.h"

namespace {

constexpr long kCeiling = Amounts::kCeiling;

TEST(Amounts, AReplyAmountIsAWholeNumberFromZeroToTheCeiling) {
    const std::string ceiling = std::to_string(kCeiling);
    struct Case {
        std::string text;
        std::optional<long> whole;
    } cases[] = {{"", 0},          {"0", 0},           {"12.9", 12},        {ceiling, kCeiling},
                 {std::to_string(kCeiling - 1), kCeiling - 1},          {std::to_string(kCeiling + 1), {}},
                 {"-1", {}},       {"-0.5", {}},       {"1e39", {}},        {"1e30", {}},
                 {"9223372036854775807", {}},           {"NaN", {}},         {"inf", {}}};
    for (const auto& c : cases) EXPECT_EQ(Amounts::whole(c.text), c.whole) << c.text;
}

TEST(Amounts, AProductPastTheCeilingOrThatWouldWrapIsNoAmount) {
    constexpr long kMax = std::numeric_limits<long>::max();
    struct Case {
        long a, b, c;
        std::optional<long> product;
    } cases[] = {{kCeiling, 1, 1, kCeiling},       {kCeiling + 1, 1, 1, {}},   {kCeiling / 2, 2, 1, kCeiling},
                 {kCeiling / 2 + 1, 2, 1, {}},      {1, 1, kCeiling - 1, kCeiling - 1},
                 {kMax, 2, 1, {}},                  {kMax / 2 + 1, 2, 1, {}},   {kMax, kMax, kMax, {}},
                 {-1, 1, 1, {}},                    {1, -1, -1, {}},            {0, kMax, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Amounts::product(c.a, c.b, c.c), c.product) << c.a << " × " << c.b << " × " << c.c;
    }
    for (long amount : {-1L, 0L, kCeiling, kCeiling + 1}) {
        EXPECT_EQ(Amounts::payable(amount), amount >= 0 && amount <= kCeiling) << amount;
        EXPECT_EQ(Amounts::payable(std::to_string(amount)), amount >= 0 && amount <= kCeiling) << amount;
    }
    EXPECT_TRUE(Amounts::payable(std::string()));
    EXPECT_FALSE(Amounts::payable(std::string("1e39")));
    EXPECT_FALSE(Amounts::payable(std::string("NaN")));
}

}  // namespace
