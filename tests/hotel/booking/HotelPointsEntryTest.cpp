// The booking form's points field as a member types into it past the balance.
#include <gtest/gtest.h>

#include <string>

#include "HotelWriteFixture.h"
#include "support/FrontAlert.h"

namespace hoteltest {
namespace {

class HotelPointsEntryTest : public HotelWriteTest {
protected:
    static constexpr const char* kTooMany = "你输入的积分超过了可用积分,请重新输入";
    // The prepaid form of a stay of 200 with `usable` points, its points field shown.
    void openPointsField(long usable) {
        setPoints(usable);
        open(writePlan("2", "200"));
        ASSERT_TRUE(unfold());
        ASSERT_TRUE(flip("pointsSwitch"));
    }
};

// Every key that takes the points past the balance refuses them with the alert, but an alert
// already showing is not shown again over itself: a long run of digits leaves one alert, one
// "确定" leaves none and empties the field, and the next key past the balance shows it again.
TEST_F(HotelPointsEntryTest, KeysPastTheBalanceShowTheirAlertOnce) {
    ASSERT_NO_FATAL_FAILURE(openPointsField(20000));
    ASSERT_TRUE(d.clear("pointsField")) << d.lastError();

    ASSERT_TRUE(d.type("11111111111111"));  // past the balance from the sixth digit on
    EXPECT_EQ(harness::alertsShowing(kTooMany), 1u) << d.describe();
    EXPECT_EQ(pf::ShownAlert::visible().size(), 1u);
    harness::Front shown = harness::frontAlert();
    EXPECT_EQ(shown.title, "提示");
    EXPECT_EQ(shown.buttons, std::vector<std::string>{"确定"});

    press("确定");
    EXPECT_TRUE(pf::ShownAlert::visible().empty()) << "one press leaves no alert behind";
    auto field = pointsField();
    ASSERT_NE(field, nullptr) << d.describe();
    EXPECT_EQ(field->text(), "");

    ASSERT_TRUE(d.typeInto("pointsField", "2000")) << d.lastError();
    EXPECT_EQ(harness::alertsShowing(kTooMany), 0u) << "within the balance";
    ASSERT_TRUE(d.type(std::string(500, '9')));
    EXPECT_EQ(harness::alertsShowing(kTooMany), 1u) << "shown again once the first has gone";
    EXPECT_EQ(pf::ShownAlert::visible().size(), 1u);
    press("确定");
    EXPECT_TRUE(pf::ShownAlert::visible().empty());
}

// What is typed is weighed against the balance by its decimal value, as the float reader reads it:
// "1e4" is 10000 and is refused; "0x10000" and "inf" have no digits it reads and are not.
TEST_F(HotelPointsEntryTest, AnEntryIsWeighedByItsDecimalValue) {
    ASSERT_NO_FATAL_FAILURE(openPointsField(3000));
    const std::pair<const char*, bool> cases[] = {{"2999", false}, {"3000", false}, {"3001", true},
                                                  {"1e4", true},   {"3e3", false},  {"0x10000", false},
                                                  {"inf", false},  {" 3001", true}, {"3001分", true}};
    for (const auto& [typed, refused] : cases) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(d.clear("pointsField")) << d.lastError();
        ASSERT_TRUE(d.type(typed));
        EXPECT_EQ(harness::alertsShowing(kTooMany), refused ? 1u : 0u);
        if (refused) press("确定");
    }
}

}  // namespace
}  // namespace hoteltest
