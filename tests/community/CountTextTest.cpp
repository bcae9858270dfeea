// A count the community keeps as the service's text, stepped by one after the member's own up-vote,
// like, comment or deletion: its integer value one up or down, held at the ends of a long.
#include <gtest/gtest.h>

#include "community/CountText.h"

TEST(CountText, StepsTheIntegerValueByOneAndHoldsAtTheEnds) {
    const struct {
        const char* count;
        long step;
        const char* stepped;
    } cases[] = {
        {"12", 1, "13"},
        {" 12", 1, "13"},
        {"+12", 1, "13"},
        {"12人", 1, "13"},
        {"1e3", 1, "2"},
        {"", 1, "1"},
        {"赞", -1, "-1"},
        {"12", -1, "11"},
        {"-3", -1, "-4"},
        {"9223372036854775806", 1, "9223372036854775807"},
        {"9223372036854775807", 1, "9223372036854775807"},
        {"99999999999999999999", 1, "9223372036854775807"},
        {"9223372036854775807", -1, "9223372036854775806"},
        {"-9223372036854775807", -1, "-9223372036854775808"},
        {"-9223372036854775808", -1, "-9223372036854775808"},
        {"-9223372036854775808", 1, "-9223372036854775807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + (c.step > 0 ? " up" : " down"));
        EXPECT_EQ(CountText::stepped(c.count, c.step), c.stepped);
    }
}
