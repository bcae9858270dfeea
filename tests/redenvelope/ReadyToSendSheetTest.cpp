// The "红包已包好" sheet: the member's avatar, the tip that scrolls into view on short screens, and
// a backdrop that does nothing.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "redenvelope/NormalRedEnvelopeViewController.h"
#include "redenvelope/RedEnvelopeReadyToSendAlertView.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

struct Screen {
    pf::DeviceProfile device;
    double height;
    bool scrolls;
};

pf::ScreenDriver::Options on(pf::DeviceProfile device) {
    pf::ScreenDriver::Options options;
    options.device = device;
    return options;
}

class ReadyToSendSheet : public RedEnvelopeTest, public ::testing::WithParamInterface<Screen> {
protected:
    ReadyToSendSheet() : RedEnvelopeTest(on(GetParam().device)) {}

    void raise() {
        scriptForm("5000", R"({"paymentCode":"x","isOnoff":"1","gesturesPassword":null})");
        service.reply(kSend, harness::okReply(R"([{"shareTitle":"t","shareContent":"c","shareIcon":"i","shareLink":"l"}])"));
        open<NormalRedEnvelopeViewController>();
        ASSERT_TRUE(type(Form::kCountId, "2"));
        ASSERT_TRUE(type(Form::kScoreId, "500"));
        send();
        ASSERT_TRUE(d.sees(RedEnvelopeReadyToSendAlertView::kTitle)) << d.describe();
    }
    double tipBottom() const {
        auto tip = d.find(RedEnvelopeReadyToSendAlertView::kTip);
        return tip ? tip->convertRectTo(tip->bounds(), nullptr).maxY() : -1;  // -1: wholly out of sight
    }
};

TEST_P(ReadyToSendSheet, TheTipScrollsIntoViewOnlyWhereTheScreenIsTooShort) {
    raise();
    // The tip starts (at least partly) below the screen where it must scroll.
    const double before = tipBottom();
    EXPECT_EQ(before < 0 || before > GetParam().height, GetParam().scrolls) << before;
    ASSERT_TRUE(d.dragList(0, -300, RedEnvelopeReadyToSendAlertView::kTitle));
    d.pump(2);
    if (GetParam().scrolls) {
        EXPECT_LE(tipBottom(), GetParam().height) << "the tip can be read";
    } else {
        EXPECT_EQ(tipBottom(), before) << "one screen high: nothing scrolls";
    }
}

TEST_P(ReadyToSendSheet, ShowsThePlaceholderAvatarWithoutOneAndIgnoresTheBackdrop) {
    raise();
    auto avatar = d.findAs<pf::ImageView>("readyToSendAvatar");
    ASSERT_TRUE(avatar && avatar->image());
    EXPECT_EQ(avatar->image()->name(), "set_news");
    ASSERT_TRUE(d.tapAt({5, GetParam().height - 5}));
    d.pump(1);
    EXPECT_TRUE(d.sees(RedEnvelopeReadyToSendAlertView::kTitle)) << "the backdrop takes no tap";
    EXPECT_EQ(service.requestCount(kSend), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadyToSendSheet,
                         ::testing::Values(Screen{pf::DeviceProfile::Screen320x480, 480, true},
                                           Screen{pf::DeviceProfile::Screen320x568, 568, true},
                                           Screen{pf::DeviceProfile::Screen375x667, 667, false}),
                         [](const auto& info) { return std::to_string(int(info.param.height)); });

}  // namespace
}  // namespace redenvelopetest
