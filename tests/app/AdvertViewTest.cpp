// The start advert: its countdown, taps, its alert, and when it asks for the version check.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/AdvertView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

class AdvertViewTest : public ::testing::Test {
protected:
    pf::ScreenDriver driver;
    PostCounter posts{{"KgetUserAppVersion", "chufaTiaozhuanHouzi"}};

    std::shared_ptr<AdvertView> show() {
        auto advert = AdvertView::create(driver.window()->bounds());
        driver.window()->addSubview(advert);
        driver.pump(0);
        return advert;
    }
    static pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }
};

TEST_F(AdvertViewTest, CountsDownAndGoesAwayAfterFourSeconds) {
    auto advert = show();
    EXPECT_TRUE(driver.sees("4"));
    driver.pump(1);
    EXPECT_EQ(advert->secondsLeft(), 3);
    EXPECT_TRUE(driver.sees("3")) << driver.describe();
    driver.pump(2.9);
    EXPECT_FALSE(advert->isGone());
    EXPECT_TRUE(driver.sees("AdvertView"));
    EXPECT_EQ(posts["KgetUserAppVersion"], 0);
    driver.pump(0.1);
    EXPECT_TRUE(advert->isGone());
    EXPECT_FALSE(advert->superview());
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
    driver.pump(10);
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
}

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
        auto advert = show();
        advert->dismiss();
        expected += c.posted;
        EXPECT_EQ(posts["KgetUserAppVersion"], expected);
    }
}

TEST_F(AdvertViewTest, TapOpensTheCampaignOnlyWhenThereIsOne) {
    auto advert = show();
    ASSERT_TRUE(driver.tap("AdvertView")) << driver.lastError();
    driver.pump(0);
    EXPECT_FALSE(advert->isGone());  // no campaign: a tap does nothing
    EXPECT_EQ(posts["chufaTiaozhuanHouzi"], 0);

    defaults().setObject("HouZiHongBao", pf::Value::makeArray({"猴子红包", "https://m.example/hb", "noImage"}));
    ASSERT_TRUE(driver.tap("AdvertView")) << driver.lastError();
    driver.pump(0);
    EXPECT_TRUE(advert->isGone());
    EXPECT_FALSE(driver.sees("AdvertView"));
    EXPECT_EQ(posts["chufaTiaozhuanHouzi"], 1);
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
    driver.pump(5);  // the countdown stopped with it
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
}

TEST_F(AdvertViewTest, AlertsFirstButtonRemovesAndAlwaysAsksForTheVersion) {
    defaults().setBool("logintype", true);
    defaults().setString("isGesture", "0");
    auto advert = show();
    advert->clickedButtonAtIndex(1);
    EXPECT_FALSE(advert->isGone());
    advert->clickedButtonAtIndex(0);
    EXPECT_TRUE(advert->isGone());
    EXPECT_EQ(posts["KgetUserAppVersion"], 1);
    advert->clickedButtonAtIndex(0);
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
