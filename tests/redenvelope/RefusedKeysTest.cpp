// What both envelope forms do alike with a refused key: its notice shows once at a time.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "redenvelope/NormalRedEnvelopeViewController.h"
#include "redenvelope/RiskyRedEnvelopeViewController.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

struct FormCase {
    const char* name;
    bool lucky;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class RefusedKeys : public RedEnvelopeTest, public ::testing::WithParamInterface<FormCase> {
protected:
    void SetUp() override {
        RedEnvelopeTest::SetUp();
        if (GetParam().lucky) {
            scriptForm("2000000", R"({"paymentCode":"x","isOnoff":"1","gesturesPassword":null})");
            open<RiskyRedEnvelopeViewController>();
        } else {
            scriptForm();
            open<NormalRedEnvelopeViewController>();
        }
    }
};

// A refusal already showing is not shown again over itself: a long run of refused keys leaves
// one notice, and once it has gone the next refused key shows it again. Another refusal takes
// its place: one notice at a time, the latest.
TEST_P(RefusedKeys, ShowTheirRefusalOnce) {
    const std::string kTooMany = "红包个数不能超过100个";
    ASSERT_TRUE(type(Form::kCountId, std::string(300, '1')));
    EXPECT_EQ(text(Form::kCountId), "11");
    EXPECT_EQ(noticesShowing(kTooMany), 1u) << d.describe();
    d.pump(1.5);
    ASSERT_TRUE(type(Form::kCountId, "1"));
    EXPECT_EQ(noticesShowing(kTooMany), 1u) << "the one showing, not a second";
    settle();
    EXPECT_EQ(noticesShowing(kTooMany), 0u);
    ASSERT_TRUE(type(Form::kCountId, "1"));
    EXPECT_EQ(noticesShowing(kTooMany), 1u) << "shown again once gone";

    ASSERT_TRUE(d.clear(Form::kCountId));
    ASSERT_TRUE(type(Form::kYuanId, "200.01"));
    EXPECT_EQ(harness::noticesShown(d), std::vector<std::string>{"单个红包金额不可超过200元"}) << d.describe();
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusedKeys, ::testing::Values(FormCase{"Normal", false}, FormCase{"Lucky", true}),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace redenvelopetest
