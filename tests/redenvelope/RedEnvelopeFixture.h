#pragma once
// The red-envelope screens' fixture: the account's keypad, prompt and password screen, the
// points top-up, the folder's own routes, and the three replies every form asks for.
#include <memory>
#include <string>

#include "account/AccountRoutes.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "points/PointsRoutes.h"
#include "redenvelope/RedEnvelopeFormViewController.h"
#include "redenvelope/RedEnvelopeRoutes.h"
#include "support/Notices.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/ScreenFixture.h"

namespace redenvelopetest {

using harness::callerFields;
using harness::json;
using Form = RedEnvelopeFormViewController;

inline constexpr const char* kSecurity = "member/detailsSecurity";
inline constexpr const char* kBalance = "score/queryScore";
inline constexpr const char* kWish = "constant/queryConstant";
inline constexpr const char* kSend = "wechatRedPacket/SendingRedEnvelope";
inline constexpr const char* kRecord = "wechatRedPacket/RedPacketRecord";
inline constexpr const char* kDetails = "wechatRedPacket/RedPacketDetails";
inline constexpr const char* kResend = "wechatRedPacket/TranspondRedPck";
inline constexpr const char* kPin = "123456";

class RedEnvelopeTest : public harness::ScreenTest {
protected:
    RedEnvelopeTest() = default;
    explicit RedEnvelopeTest(const pf::ScreenDriver::Options& driver) : harness::ScreenTest(driver) {}

    void SetUp() override {
        harness::ScreenTest::SetUp();
        AccountRoutes::registerRoutes();
        PointsRoutes::registerRoutes();
        RedEnvelopeRoutes::registerRoutes();
    }

    // The forms' three replies: a payment password set (kPin) unless told otherwise, the balance
    // and a wish.
    void scriptForm(const std::string& balance = "150000", const std::string& security =
                        R"({"paymentCode":")" + StringCommon::md5(kPin) + R"(","isOnoff":"0","gesturesPassword":null})") {
        service.reply(kSecurity, harness::okReply(security));
        service.reply(kBalance, harness::okReply(R"({"usable_score":")" + balance + R"("})"));
        service.reply(kWish, harness::okReply(R"({"value":"大吉大利，今晚吃鸡"})"));
    }
    // Logs member M1 in and opens the form over the opener, its replies in.
    template <class Screen>
    std::shared_ptr<Screen> open() {
        logIn("M1");
        auto form = std::make_shared<Screen>();
        push(form);
        return form;
    }

    bool type(const std::string& id, const std::string& text) { return d.typeInto(id, text); }
    std::string text(const std::string& id) const {
        auto field = d.findAs<pf::TextField>(id);
        return field ? field->text() : "(no field)";
    }
    std::string total() const {
        auto label = d.findAs<pf::Label>(Form::kTotalId);
        return label ? label->text() : "(no total)";
    }
    bool sendEnabled() const {
        auto button = d.findAs<pf::Control>(Form::kSendId);
        return button && button->isEnabled();
    }
    void send(double seconds = 1) {
        ASSERT_TRUE(d.tap(Form::kSendId)) << d.lastError() << "\n" << d.describe();
        d.pump(seconds);
    }
    std::string noticeIcon(const std::string& shown) const { return harness::noticeIcon(d, shown); }
    // The notices on screen that show `text`.
    size_t noticesShowing(const std::string& text) {
        size_t notices = 0;
        for (const auto& v : d.visibleViews()) notices += std::dynamic_pointer_cast<ProgressOverlay>(v) && d.within(v).sees(text);
        return notices;
    }
    // Lets every notice fade.
    void settle() { d.pump(3); }
};

}  // namespace redenvelopetest
