// The composer's rows as a member uses them: the type and condition buttons, the fee chips, the
// address and head-count limits, read back from the screen and from the form the service gets.
#include "CompanionComposeFixture.h"

#include "platform/ui/Button.h"

using namespace communitytest;

namespace {

class MateComposerCells : public CompanionComposeTest {
protected:
    MateComposerCells() = default;
    explicit MateComposerCells(const pf::ScreenDriver::Options& driver) : CompanionComposeTest(driver) {}

    // Publishes a valid form (the fee and type as already chosen, or 爬山 and 线下AA) against a
    // refusal and returns the fields sent.
    Value sentFields() {
        service.reply(kCreateMate, reply("2001"));
        publish();
        d.pump(1);
        takeAlert();
        auto sent = service.lastRequest(kCreateMate);
        return sent ? sent->fields : Value();
    }
    std::shared_ptr<pf::View> chip(const std::string& text) {
        showRow(text);
        auto label = d.findAs<pf::Label>(text);
        return label;
    }
};

class MateComposerCellsOnANarrowScreen : public MateComposerCells {
protected:
    MateComposerCellsOnANarrowScreen() : MateComposerCells({.device = pf::DeviceProfile::Screen320x568}) {}
};

}  // namespace

// Ten buttons in two rows of five from x 10 to W − 10, 30 high on a 320-point screen.
TEST_F(MateComposerCellsOnANarrowScreen, TheButtonRowsFillTheWidth) {
    open();
    for (const auto& [first, last, second] : {std::tuple{"吃饭", "逛街", "跑步"}, std::tuple{"帅哥", "会拍照", "80后"}}) {
        showRow(second);
        auto a = d.findAs<pf::Button>(first);
        auto e = d.findAs<pf::Button>(last);
        auto f = d.findAs<pf::Button>(second);
        ASSERT_TRUE(a && e && f) << first;
        EXPECT_EQ(a->frame().height(), 30);
        EXPECT_EQ(a->frame().x(), 10);
        EXPECT_EQ(a->frame().y(), 10);
        EXPECT_DOUBLE_EQ(e->frame().maxX(), 310);
        EXPECT_EQ(f->frame().y(), 50);
        EXPECT_EQ(f->frame().x(), 10);
    }
}

// Conditions are sent in the order chosen; a fifth is refused for 0.5 s and the four stay.
TEST_F(MateComposerCells, AtMostFourConditionsInTheOrderChosen) {
    open();
    fillValid();
    for (const char* c : {"逗比", "帅哥", "小清新", "吃货"}) ASSERT_TRUE(tapInForm(c));
    ASSERT_TRUE(tapInForm("会拍照"));
    EXPECT_TRUE(d.sees("最多选择4种类型!"));
    d.pump(0.6);
    EXPECT_FALSE(d.sees("最多选择4种类型!"));
    ASSERT_NE(d.findAs<pf::Button>("会拍照"), nullptr);
    EXPECT_FALSE(d.findAs<pf::Button>("会拍照")->isSelected());
    EXPECT_EQ(sentFields()["mateConditions"].asString(), "逗比,帅哥,小清新,吃货");

    // Unchoosing one makes room for another.
    ASSERT_TRUE(tapInForm("帅哥"));
    ASSERT_TRUE(tapInForm("会拍照"));
    EXPECT_FALSE(d.sees("最多选择4种类型!"));
    EXPECT_EQ(sentFields()["mateConditions"].asString(), "逗比,小清新,吃货,会拍照");

    // None chosen: an empty text.
    for (const char* c : {"逗比", "小清新", "吃货", "会拍照"}) ASSERT_TRUE(tapInForm(c));
    EXPECT_EQ(sentFields()["mateConditions"].asString(), "");
}

// One fee at a time; the chosen one tapped again is none; the choice and its look survive the
// row leaving the screen.
TEST_F(MateComposerCells, TheFeeChipsHoldOneChoice) {
    open();
    fillValid();  // 线下AA chosen
    ASSERT_TRUE(tapInForm("线下AA"));
    ASSERT_NE(chip("线下AA"), nullptr);
    EXPECT_EQ(chip("线下AA")->backgroundColor, pf::Color::white());
    publish();
    EXPECT_EQ(takeAlert(), "提示/请选择费用说明！");

    ASSERT_TRUE(tapInForm("免费"));
    ASSERT_TRUE(tapInForm("我来买单"));
    ASSERT_NE(chip("我来买单"), nullptr);
    EXPECT_EQ(chip("我来买单")->backgroundColor, pf::Color::rgb255(253, 55, 96));
    ASSERT_NE(chip("免费"), nullptr);
    EXPECT_EQ(chip("免费")->backgroundColor, pf::Color::white());
    showRow("约伴项目");
    showRow("我来买单");
    ASSERT_NE(chip("我来买单"), nullptr);
    EXPECT_EQ(chip("我来买单")->backgroundColor, pf::Color::rgb255(253, 55, 96));
    EXPECT_EQ(sentFields()["feeExplain"].asString(), "我来买单");
}

// The meeting place keeps 25 characters and is sent as both places; the head count keeps two
// digits; "其它" shows its field, another type hides it without clearing it.
TEST_F(MateComposerCells, FieldsKeepTheirLimits) {
    open();
    fillValid();
    const std::string address = "一二三四五六七八九十一二三四五六七八九十一二三四五六";
    ASSERT_TRUE(typeInForm("meetAddress", address));
    EXPECT_EQ(fieldText("meetAddress"), "一二三四五六七八九十一二三四五六七八九十一二三四五");
    // Both place rows keep their own text when the form has scrolled them away and back.
    showRow("添加照片(最多6张)");
    showRow("约伴项目");
    EXPECT_EQ(fieldText("meetAddress"), "一二三四五六七八九十一二三四五六七八九十一二三四五");
    EXPECT_EQ(fieldText("fromCity"), "北京");
    clearAmount();
    ASSERT_TRUE(typeInForm("mateAmount", "123"));
    EXPECT_EQ(fieldText("mateAmount"), "12");

    ASSERT_TRUE(tapInForm("其它"));
    ASSERT_TRUE(typeInForm("mateOwnType", "滑雪"));
    ASSERT_TRUE(tapInForm("跑步"));
    showRow("跑步");
    EXPECT_FALSE(d.sees("mateOwnType"));
    ASSERT_TRUE(tapInForm("其它"));
    EXPECT_EQ(fieldText("mateOwnType"), "滑雪");

    const Value sent = sentFields();
    EXPECT_EQ(sent["meetAddress"].asString(), "一二三四五六七八九十一二三四五六七八九十一二三四五");
    EXPECT_EQ(sent["toCity"], sent["meetAddress"]);
    EXPECT_EQ(sent["mateAmount"].asString(), "12");
    EXPECT_EQ(sent["mateType"].asString(), "滑雪");
}
