// The card-coupon method of the top-up: the partners' tiles, the captcha asked at each showing
// of the row and each tap, the checks on the device and the exchange.
#include "PointsFixture.h"

#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Keyboard.h"
#include "widgets/QRVCaptchaView.h"

namespace pointstest {

class CardCouponTest : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        service.reply("cardCoupon/graphVerify", harness::okReply(R"("AbCd")"));
    }
    std::string captcha() const {
        auto view = d.findAs<QRVCaptchaView>(ScoreRechargeCardCell::kCaptchaId);
        return view ? view->captcha() : "(no captcha)";
    }
    void openCard() {
        ASSERT_NO_FATAL_FAILURE(openTopUp());
        ASSERT_NO_FATAL_FAILURE(openCardMethod());
    }
    void fill(const std::string& password, const std::string& code) {
        if (!password.empty()) {
            ASSERT_TRUE(d.typeInto(ScoreRechargeCardCell::kPasswordId, password));
        }
        if (!code.empty()) {
            ASSERT_TRUE(d.typeInto(ScoreRechargeCardCell::kCodeId, code));
        }
    }
};

TEST_F(CardCouponTest, OneTilePerPartnerThenComingSoon) {
    service.reply("cardCoupon/SupplierimgList",
                  harness::okReply(R"([{"address":"","title":"星河航空"},{"address":null,"title":"云端商城"}])"));
    ASSERT_NO_FATAL_FAILURE(openCard());
    EXPECT_EQ(harness::callerFields(*service.lastRequest("cardCoupon/SupplierimgList")), json(R"({"type":"1"})"));
    auto strip = d.within("partnerLogos");
    EXPECT_TRUE(strip.find("星河航空"));
    EXPECT_TRUE(strip.find("云端商城"));
    EXPECT_TRUE(strip.find(ScoreRechargeCardCell::kComingSoon));
    EXPECT_TRUE(d.sees("13800138000")) << "the account topped up";
}

TEST_F(CardCouponTest, WithoutPartnersOnlyComingSoon) {
    service.reply("cardCoupon/SupplierimgList", harness::refusedReply());
    ASSERT_NO_FATAL_FAILURE(openCard());
    EXPECT_TRUE(d.sees(ScoreRechargeCardCell::kComingSoon));
    EXPECT_EQ(service.requestCount("cardCoupon/SupplierimgList"), 1u) << "asked once, on load";
}

TEST_F(CardCouponTest, TheCaptchaIsAskedAtEachShowingAndEachTap) {
    ASSERT_NO_FATAL_FAILURE(openCard());
    EXPECT_EQ(service.requestCount("cardCoupon/graphVerify"), 1u);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("cardCoupon/graphVerify")),
              json(R"({"mobile":"13800138000","memberId":"M1"})"));
    EXPECT_EQ(captcha(), "AbCd");

    struct Case {
        const char* name;
        std::optional<Value> answer;
        const char* tip;  // nullptr: none
    } cases[] = {
        {"a new one", harness::okReply(R"("WxYz")"), nullptr},
        {"accepted but empty", harness::okReply(R"("")"), nullptr},
        {"refused", harness::refusedReply(), "验证码获取失败，点击重试"},
        {"failed", std::nullopt, "验证码获取失败，请检查网络"},
    };
    size_t asked = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            service.reply("cardCoupon/graphVerify", *c.answer);
        } else {
            service.drop("cardCoupon/graphVerify");
        }
        ASSERT_TRUE(d.tap(ScoreRechargeCardCell::kCaptchaId));
        d.pump(0.5);
        EXPECT_EQ(service.requestCount("cardCoupon/graphVerify"), ++asked);
        if (c.tip) {
            EXPECT_TRUE(d.sees(c.tip));
        }
        EXPECT_FALSE(d.sees("验证码获取失败，点击重试") && !c.tip);
        EXPECT_EQ(captcha(), "WxYz") << "the captcha shown stays until a new one comes";
        d.pump(2);
    }
}

TEST_F(CardCouponTest, ChecksOnTheDeviceBeforeTheExchange) {
    ASSERT_NO_FATAL_FAILURE(openCard());
    struct Case {
        const char* password;  // typed into the card password (what was typed before stays)
        const char* code;
        const char* message;
    } cases[] = {
        {"", "", "请输入卡券密码"},
        {"CARD-1", "", "请输入验证码"},
        {"", "AbC", "你输入的验证码错误！\n请核对后输入..."},
        {"", "AbCe", "你输入的验证码错误！\n请核对后输入..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_NO_FATAL_FAILURE(fill(c.password, c.code));
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
        EXPECT_EQ(harness::frontAlert().title, "提示");
        EXPECT_EQ(alertMessage(), c.message);
        ASSERT_NO_FATAL_FAILURE(press("确定"));
        ASSERT_TRUE(d.clear(ScoreRechargeCardCell::kCodeId));
    }
    EXPECT_EQ(service.requestCount("cardCoupon/graphVerify"), 1u) << "a wrong code renews no captcha";
    EXPECT_EQ(service.requestCount("cardCoupon/exchangeCard"), 0u) << d.describe();
}

TEST_F(CardCouponTest, AFieldLimitOfThirtyAndFour) {
    ASSERT_NO_FATAL_FAILURE(openCard());
    ASSERT_TRUE(d.typeInto(ScoreRechargeCardCell::kPasswordId, std::string(31, 'x')));
    ASSERT_TRUE(d.typeInto(ScoreRechargeCardCell::kCodeId, "abcde"));
    ASSERT_NE(d.findAs<pf::TextField>(ScoreRechargeCardCell::kPasswordId), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(ScoreRechargeCardCell::kPasswordId)->text(), std::string(30, 'x'));
    ASSERT_NE(d.findAs<pf::TextField>(ScoreRechargeCardCell::kCodeId), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(ScoreRechargeCardCell::kCodeId)->text(), "abcd");
}

TEST_F(CardCouponTest, TheExchangeSendsTheCaptchaAsDrawnAndClosesOnSuccess) {
    service.reply("cardCoupon/exchangeCard", harness::okReply());
    service.delay("cardCoupon/exchangeCard", 1);
    ASSERT_NO_FATAL_FAILURE(openCard());
    ASSERT_NO_FATAL_FAILURE(fill("CARD-1 x", "aBcD"));  // differs only in case
    ASSERT_TRUE(d.tap(ScoreRechargeViewController::kRechargeTitle));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("正在加载..."));
    d.pump(0.6);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("cardCoupon/exchangeCard")),
              json(R"({"mobile":"13800138000","memberId":"M1","graphCode":"AbCd","cardcPwd":"CARD-1 x"})"));
    EXPECT_EQ(noticeIcon("充值成功"), ProgressOverlayPCM::kSuccessIcon);
    d.pump(0.9);
    EXPECT_TRUE(topAs<ScoreRechargeViewController>()) << "closed 1.1 s after the notice";
    d.pump(0.6);
    EXPECT_EQ(top(), opener);
}

TEST_F(CardCouponTest, ARefusedOrFailedExchangeKeepsTheForm) {
    struct Case {
        const char* name;
        std::optional<Value> answer;
        const char* message;
    } cases[] = {
        {"refused with a message", harness::refusedReply("卡券已使用"), "卡券已使用"},
        {"refused without one", harness::reply("2001"), "充值失败"},
        {"failed", std::nullopt, "请求失败，请检查网络"},
    };
    ASSERT_NO_FATAL_FAILURE(openCard());
    ASSERT_NO_FATAL_FAILURE(fill("CARD-1", "abcd"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            service.reply("cardCoupon/exchangeCard", *c.answer);
        } else {
            service.drop("cardCoupon/exchangeCard");
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
        EXPECT_EQ(alertMessage(), c.message);
        EXPECT_FALSE(d.sees("充值成功"));
        ASSERT_NO_FATAL_FAILURE(press("确定", 1.5));
        EXPECT_TRUE(topAs<ScoreRechargeViewController>());
        ASSERT_NE(d.findAs<pf::TextField>(ScoreRechargeCardCell::kPasswordId), nullptr);
        EXPECT_EQ(d.findAs<pf::TextField>(ScoreRechargeCardCell::kPasswordId)->text(), "CARD-1");
    }
}

}  // namespace pointstest

namespace pointstest {

// On a small screen the keyboard covers the card row: the field typed in moves above it.
class CardRowOnASmallScreen : public PointsTest {
protected:
    CardRowOnASmallScreen() : PointsTest(pf::ScreenDriver::Options{.device = pf::DeviceProfile::Screen320x480}) {}
    void SetUp() override {
        PointsTest::SetUp();
        service.reply("cardCoupon/graphVerify", harness::okReply(R"("AbCd")"));
    }
    double topInWindow(const char* id) const {
        auto v = d.find(id);
        return v ? v->convertRectTo(v->bounds(), nullptr).y() : -1;
    }
    static double keyboardTop() { return pf::Keyboard::shared().frame().y(); }
    double listOffset() const {
        for (auto v = d.find(ScoreRechargeCardCell::kPasswordId); v; v = v->superview()) {
            if (auto list = std::dynamic_pointer_cast<pf::TableView>(v)) return list->contentOffset().y;
        }
        return -1;
    }
};

TEST_F(CardRowOnASmallScreen, TheFieldTypedInMovesAboveTheKeyboardAndBackWhenItGoes) {
    ASSERT_NO_FATAL_FAILURE(openTopUp());
    ASSERT_NO_FATAL_FAILURE(openCardMethod());
    for (const char* id : {ScoreRechargeCardCell::kPasswordId, ScoreRechargeCardCell::kCodeId}) {
        SCOPED_TRACE(id);
        ASSERT_GT(topInWindow(id), pf::Screen::main().bounds().size.height - 216) << "the keyboard would cover it";
        ASSERT_TRUE(d.typeInto(id, "1"));
        d.pump(1);
        EXPECT_DOUBLE_EQ(topInWindow(id), keyboardTop() - 39);
        ASSERT_TRUE(d.pressReturn());
        d.pump(1);
        EXPECT_DOUBLE_EQ(listOffset(), 0) << "the list back at its top";
    }
}

TEST_F(CardRowOnASmallScreen, TheAmountRowStaysWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(openTopUp());
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    ASSERT_TRUE(d.clear(ScoreRechargeCell::kAmountId));
    ASSERT_TRUE(d.type("20"));
    d.pump(1);
    for (auto v = d.find(ScoreRechargeCell::kAmountId); v; v = v->superview()) {
        if (auto list = std::dynamic_pointer_cast<pf::TableView>(v)) {
            EXPECT_DOUBLE_EQ(list->contentOffset().y, 0);
        }
    }
}

}  // namespace pointstest
