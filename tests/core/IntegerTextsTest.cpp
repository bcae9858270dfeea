// Integer values written out, added, taken away and multiplied digit by digit: the figures a screen
// works out from the service's figures, however many digits they have.
#include <gtest/gtest.h>

#include "core/IntegerTexts.h"

namespace {

TEST(IntegerTexts, FiguresAddTakeAwayAndMultiplyExactlyPastALong) {
    struct Case {
        const char *a, *b, *sum, *difference;
    } cases[] = {
        {"0", "0", "0", "0"},
        {"999", "1", "1000", "998"},
        {"1", "999", "1000", "-998"},
        {"-5", "3", "-2", "-8"},
        {"-5", "-5", "-10", "0"},
        {"5", "-5", "0", "10"},
        {"100000001", "50", "100000051", "99999951"},
        {"9223372036854775807", "1", "9223372036854775808", "9223372036854775806"},
        {"99999999999999999999", "99999999999999999999", "199999999999999999998", "0"},
        {"-0", "0", "0", "0"},
        {"0007", "3", "10", "4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerTexts::sum(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(IntegerTexts::difference(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
    const std::tuple<const char*, unsigned long, const char*> products[] = {
        {"30000", 2, "60000"},       {"50000001", 2, "100000002"}, {"999999999999999999999", 2, "1999999999999999999998"},
        {"-7", 3, "-21"},            {"12", 0, "0"},               {"0", 5, "0"},
        {"9223372036854775807", 10, "92233720368547758070"},
    };
    for (const auto& [a, factor, product] : products) EXPECT_EQ(IntegerTexts::product(a, factor), product) << a << " × " << factor;
    for (const auto& [a, positive] : {std::pair{"1", true}, std::pair{"0", false}, std::pair{"-1", false}, std::pair{"-0", false}}) {
        EXPECT_EQ(IntegerTexts::positive(a), positive) << a;
    }
}

}  // namespace
