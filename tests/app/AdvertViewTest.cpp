// The start advert: its countdown, taps, its alert, and when it asks for the version check.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/AdvertView.h"
#include "platform/controllers/AlertView.h"
#include "platform/ui/Window.h"

class AdvertViewTest : public harness::ScreenTest {
protected:
    PostCounter posts{{"KgetUserAppVersion", "chufaTiaozhuanHouzi"}};

    std::shared_ptr<AdvertView> show() {
        auto advert = AdvertView::create(d.window()->bounds());
        d.window()->addSubview(advert);
        d.pump(0);
        return advert;
    }
    bool advertUp() const { return d.sees("AdvertView"); }
    // The advert's alert (the advert is its delegate), answered with `button`.
    void answerTheAlert(const std::shared_ptr<AdvertView>& advert, const std::string& button) {
        pf::AlertView::create("提示", "", advert, "知道了", {"再看看"})->show();
        d.pump(0);
        ASSERT_TRUE(d.pressAlertButton(button)) << d.lastError();
        d.pump(0.5);
    }
};

TEST_F(AdvertViewTest, CountsDownAndGoesAwayAfterFourSeconds) {
    show();
    EXPECT_TRUE(d.sees("4"));
    d.pump(1);
    EXPECT_TRUE(d.sees("3")) << d.describe();
    d.pump(2.9);
    EXPECT_TRUE(advertUp());
    EXPECT_EQ(posts["KgetUserAppVersion"], 0);
    d.pump(0.1);
    EXPECT_FALSE(advertUp()) << d.describe();
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
    d.pump(10);
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
}

// The countdown's end asks for the version check unless a logged-in member's gesture lock is
// pending (the lock asks once it is passed).
TEST_F(AdvertViewTest, VersionCheckWaitsForAPendingGestureLock) {
    struct Case {
        pf::Value logintype;
        pf::Value isGesture;
        int posted;
    };
    const Case cases[] = {
        {true, "0", 0}, {true, "1", 1}, {false, "0", 1}, {pf::Value(), pf::Value(), 1}, {"YES", "0", 0},
    };
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logintype.toJson() + " " + c.isGesture.toJson());
        defaults().setObject("logintype", c.logintype);
        defaults().setObject("isGesture", c.isGesture);
        show();
        d.pump(AdvertView::kDuration);
        ASSERT_FALSE(advertUp());
        expected += c.posted;
        EXPECT_EQ(posts["KgetUserAppVersion"], expected);
    }
}

TEST_F(AdvertViewTest, TapOpensTheCampaignOnlyWhenThereIsOne) {
    show();
    ASSERT_TRUE(d.tap("AdvertView")) << d.lastError();
    d.pump(0);
    EXPECT_TRUE(advertUp());  // no campaign: a tap does nothing
    EXPECT_EQ(posts["chufaTiaozhuanHouzi"], 0);

    defaults().setObject("HouZiHongBao", pf::Value::makeArray({"猴子红包", "https://m.example/hb", "noImage"}));
    ASSERT_TRUE(d.tap("AdvertView")) << d.lastError();
    d.pump(0);
    EXPECT_FALSE(advertUp());
    EXPECT_EQ(posts["chufaTiaozhuanHouzi"], 1);
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
    d.pump(5);  // the countdown stopped with it
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
}

// The advert's alert: its first button takes the advert away and asks for the version check even
// while a gesture lock is pending; another button does nothing.
TEST_F(AdvertViewTest, AlertsFirstButtonRemovesAndAlwaysAsksForTheVersion) {
    defaults().setBool("logintype", true);
    defaults().setString("isGesture", "0");
    auto advert = show();
    answerTheAlert(advert, "再看看");
    EXPECT_TRUE(advertUp());
    EXPECT_EQ(posts["KgetUserAppVersion"], 0);
    answerTheAlert(advert, "知道了");
    EXPECT_FALSE(advertUp());
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
    // Gone once: the countdown's end asks nothing more.
    d.pump(AdvertView::kDuration);
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
}

TEST_F(AdvertViewTest, StoredPictureNameCannotLeaveItsFolder) {
    for (const char* name : {"../defaults.json", "..", "a/b.png", ""}) {
        defaults().setString("start_image_name", name);
        EXPECT_EQ(AdvertView::startImagePath(), "") << name;
    }
    defaults().setString("start_image_name", "gone.png");  // named but missing
    EXPECT_EQ(AdvertView::startImagePath(), "");
}
