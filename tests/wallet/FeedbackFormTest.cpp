// The online feedback form: what it checks, what it sends and what it says, its limits while
// typing and how the keyboard moves the centre.
#include "wallet/FeedbackFixture.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "wallet/PCMImageOnlineFeedbackController.h"
#include "wallet/PCMOnlineFeedbackHeaderView.h"

namespace wallet_test {
namespace {

using Form = PCMOnlineFeedbackHeaderView;
using Page = PCMImageOnlineFeedbackController;

std::string repeated(const std::string& text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

class FeedbackFormTest : public FeedbackTest {
protected:
    using FeedbackTest::FeedbackTest;

    std::shared_ptr<pf::TextView> suggestion() const { return d.findAs<pf::TextView>(Form::kDescPlaceholder); }
    std::shared_ptr<pf::TextField> field(const char* placeholder) const { return d.findAs<pf::TextField>(placeholder); }
    void fill(const std::string& desc, const std::string& mobile = "", const std::string& email = "") {
        if (!desc.empty()) {
            ASSERT_TRUE(d.typeInto(Form::kDescPlaceholder, desc)) << d.lastError();
        }
        if (!mobile.empty()) {
            ASSERT_TRUE(d.typeInto(Form::kPhonePlaceholder, mobile)) << d.lastError();
        }
        if (!email.empty()) {
            ASSERT_TRUE(d.typeInto(Form::kEmailPlaceholder, email)) << d.lastError();
        }
    }
    void submit() {
        ASSERT_TRUE(d.tap(Form::kCommitTitle)) << d.lastError();
        d.pump(1);
    }
    std::string counter() const {
        auto counter = d.findContaining("还可以输入");
        return counter ? counter->displayText() : "";
    }
};

TEST_F(FeedbackFormTest, AFormThatFailsAChecksSaysWhyAndSendsNothing) {
    const struct {
        const char* desc;
        const char* mobile;
        const char* email;
        const char* said;
    } cases[] = {
        {"", "", "", "请输入您的意见或建议!"},
        {"五个字而已", "", "", Page::kShortText},
        {"这是六个字的", "12345", "", Page::kBadMobileText},
        {"这是六个字的", "12345", "a@b", Page::kBadMobileText},
        {"这是六个字的", "13800138000", "a@b", Page::kBadEmailText},
        {"这是六个字的", "", "a@b", Page::kBadEmailText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said + std::string(" for ") + c.desc + "/" + c.mobile + "/" + c.email);
        openCentre();
        fill(c.desc, c.mobile, c.email);
        pf::Analytics::shared().reset();
        submit();
        const auto alert = harness::frontAlert();
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, c.said);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"确认"});
        EXPECT_EQ(events(), std::vector<std::string>{Page::kEvent});
        EXPECT_EQ(service.requestCount(), 0u);
        ASSERT_NE(suggestion(), nullptr);
        EXPECT_EQ(suggestion()->text(), c.desc);
        press("确认");
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(FeedbackFormTest, AValidFormIsSentAndTheAnswerIsSaid) {
    // Six characters pass; the mobile and e-mail are sent empty when left empty.
    logIn("M1", json(R"({"name":"张三"})"));
    openCentre();
    service.reply("common/feedback", harness::okReply());
    fill("这是六个字的");
    service.delay("common/feedback", 1);
    ASSERT_TRUE(d.tap(Form::kCommitTitle));
    d.pump(0.2);
    EXPECT_TRUE(d.sees("加载中..."));
    d.pump(1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("common/feedback")),
              json(R"({"desc":"这是六个字的","mobile":"","email":"","userName":"张三"})"));
    EXPECT_EQ(harness::frontAlert().message, "感谢您提出的宝贵意见，我们将努力做的更好！");
    press("确认");
    EXPECT_FALSE(d.sees("加载中..."));
    ASSERT_NE(suggestion(), nullptr);
    EXPECT_EQ(suggestion()->text(), "");
    EXPECT_TRUE(d.sees(Form::kDescPlaceholder));
    EXPECT_EQ(counter(), "还可以输入200字");

    // With a mobile number and an e-mail address; logged out the name is empty.
    harness::logOut();
    service.delay("common/feedback", 0);
    fill("还有一个好建议呢", "13912345678", "me@example.com");
    submit();
    EXPECT_EQ(harness::callerFields(*service.lastRequest("common/feedback")),
              json(R"({"desc":"还有一个好建议呢","mobile":"13912345678","email":"me@example.com","userName":""})"));
    press("确认");
    ASSERT_NE(field(Form::kPhonePlaceholder), nullptr);
    EXPECT_EQ(field(Form::kPhonePlaceholder)->text(), "");
    ASSERT_NE(field(Form::kEmailPlaceholder), nullptr);
    EXPECT_EQ(field(Form::kEmailPlaceholder)->text(), "");

    // A refusal says the service's message, a failure the failure text; the text stays.
    const struct {
        const char* name;
        std::optional<pf::Value> reply;
        const char* said;
    } failures[] = {{"refused", harness::refusedReply("提交过于频繁"), "提交过于频繁"},
                    {"no reply", std::nullopt, Page::kFailureText}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        answerOrDrop("common/feedback", f.reply);
        fill("这条建议要保留");
        submit();
        EXPECT_EQ(harness::frontAlert().message, f.said);
        press("确认");
        ASSERT_NE(suggestion(), nullptr);
        EXPECT_EQ(suggestion()->text(), "这条建议要保留");
        d.clear(Form::kDescPlaceholder);
    }
}

TEST_F(FeedbackFormTest, TheLimitsHoldWhileTyping) {
    openCentre();
    fill(repeated("好", 195));
    EXPECT_EQ(counter(), "还可以输入5字");
    // A paste of ten characters into 195 inserts the first five.
    ASSERT_NE(suggestion(), nullptr);
    suggestion()->pasteText("一二三四五六七八九十");
    d.pump(0);
    ASSERT_NE(suggestion(), nullptr);
    EXPECT_EQ(suggestion()->text(), repeated("好", 195) + "一二三四五");
    EXPECT_EQ(counter(), "还可以输入0字");
    ASSERT_TRUE(d.type("多"));
    ASSERT_NE(suggestion(), nullptr);
    EXPECT_EQ(suggestion()->text(), repeated("好", 195) + "一二三四五");

    ASSERT_TRUE(d.typeInto(Form::kPhonePlaceholder, "1380013800012345"));
    ASSERT_NE(field(Form::kPhonePlaceholder), nullptr);
    EXPECT_EQ(field(Form::kPhonePlaceholder)->text(), "13800138000");
    ASSERT_TRUE(d.typeInto(Form::kEmailPlaceholder, repeated("a", 30)));
    ASSERT_NE(field(Form::kEmailPlaceholder), nullptr);
    EXPECT_EQ(field(Form::kEmailPlaceholder)->text(), repeated("a", 27));
}

TEST_F(FeedbackFormTest, ASubmitWhileTheKeyboardIsReportedUpChecksHalfASecondLater) {
    openCentre();
    // The keyboard is reported up, with no field of the form taking it.
    pf::NotificationCenter::defaultCenter().post(
        pf::Keyboard::kWillShowNotification, nullptr,
        pf::Value::makeDict({{pf::Keyboard::kFrameEndKey, pf::Keyboard::valueFromRect({0, 451, 375, 216})}}));
    ASSERT_TRUE(d.tap(Form::kCommitTitle));
    d.pump(0.4);
    EXPECT_FALSE(harness::frontAlert().shown);
    d.pump(0.2);
    EXPECT_EQ(harness::frontAlert().message, "请输入您的意见或建议!");
}

// The centre's place on the screen and whether its navigation bar shows, while the suggestion or
// the mobile field has the keyboard, by screen.
struct Lift {
    pf::DeviceProfile device;
    double suggestion;  // how far editing the suggestion lifts the centre
    bool barHidden;
};

class KeyboardLiftTest : public FeedbackFormTest, public ::testing::WithParamInterface<Lift> {
protected:
    KeyboardLiftTest() : FeedbackFormTest(onDevice(GetParam().device)) {}
    double centreLift() const { return -top()->view()->transform().ty; }
    // The keyboard goes as the submit button ends editing (its check then says what is missing).
    void closeKeyboardBySubmitting() {
        ASSERT_TRUE(d.tap(Form::kCommitTitle)) << d.lastError() << d.describe();
        d.pump(0.5);
        press("确认");
    }
};

TEST_P(KeyboardLiftTest, EditingMovesTheCentreUpAndBack) {
    openCentre();
    ASSERT_TRUE(d.tap(Form::kDescPlaceholder));
    d.pump(0.5);
    EXPECT_EQ(centreLift(), GetParam().suggestion);
    EXPECT_EQ(nav->isNavigationBarHidden(), GetParam().barHidden);
    closeKeyboardBySubmitting();
    EXPECT_EQ(centreLift(), 0);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    // A field lifts the centre by the keyboard (with the bar on it) over the room under the submit
    // button, plus 88.
    ASSERT_TRUE(d.tap(Form::kPhonePlaceholder));
    d.pump(0.5);
    const double H = pf::Device::current().screenBounds().height();
    const double W = pf::Device::current().screenBounds().width();
    const double buttonTop = 205 + 122 * W / 320 + 20;
    const double keyboard = pf::Keyboard::heightForScreenWidth(W) + 44;
    const double lift = std::max(0.0, std::trunc(keyboard - (H - buttonTop) + 88));
    EXPECT_EQ(centreLift(), lift);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    closeKeyboardBySubmitting();
    EXPECT_EQ(centreLift(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyboardLiftTest,
                         ::testing::Values(Lift{pf::DeviceProfile::Screen320x480, 100, true},
                                           Lift{pf::DeviceProfile::Screen320x568, 40, false},
                                           Lift{pf::DeviceProfile::Screen375x667, 0, false}),
                         [](const ::testing::TestParamInfo<Lift>& info) { return screenName(info.param.device); });

}  // namespace
}  // namespace wallet_test
