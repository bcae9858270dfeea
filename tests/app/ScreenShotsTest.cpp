// Pictures of whole screens compared with the reference pictures in tests/app/reference/.
// With QV_UPDATE_REFERENCE=1 the tests write the pictures instead (tools/update-reference-shots).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/BuildPaths.h"
#include "app/PanesFixture.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "home/updateVersionView.h"
#include "platform/controllers/Screen.h"
#include "platform/draw/Contrast.h"
#include "platform/draw/Snapshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/Member.h"
#include "support/Reply.h"

namespace {

// The checkout's reference folder, found from the resources folder the build names, so a
// clone anywhere finds its own pictures.
std::filesystem::path referenceDir() {
    return std::filesystem::path(BuildPaths::resourcesDir()).parent_path() / "tests" / "app" / "reference";
}

bool updating() {
    const char* v = std::getenv("QV_UPDATE_REFERENCE");
    return v && std::string(v) == "1";
}

class ScreenShots : public PanesTest {
protected:
    void SetUp() override {
        PanesTest::SetUp();
        AppSettings::shared().setPointsBase(service.baseUrl());
    }

    // The screen as drawn now against the reference `name`.png (at most 1 % of the pixels may
    // differ by more than 8 in a channel). A mismatch leaves the picture drawn in the temporary
    // folder for a look.
    // Texts over pictures, when `overPictures` says there are some, must read.
    void checkScreen(const std::string& name, bool overPictures = true) {
        pf::Bitmap shot = pf::drawScreen();
        ASSERT_EQ(shot.width, 750);
        ASSERT_EQ(shot.height, 1334);
        // The rule the pictures keep whatever they look like: texts over pictures read.
        EXPECT_EQ(!pf::textsOverPictures().empty(), overPictures) << name << ": texts over pictures";
        for (const auto& text : pf::unreadableTexts(shot, 2)) ADD_FAILURE() << name << ": " << text;
        // No text is drawn on a backing: the pictures texts sit on have their tones.
        for (const auto& picture : shot.backedStandIns) {
            ADD_FAILURE() << name << ": a text drawn on a backing over \"" << picture << "\", whose entry gives no tone";
        }
        auto path = referenceDir() / (name + ".png");
        std::string error;
        if (updating()) {
            std::filesystem::create_directories(referenceDir());
            ASSERT_TRUE(pf::writePng(shot, path.string(), &error)) << error;
            std::cout << "wrote " << path.string() << "\n";
            return;
        }
        auto reference = pf::readPng(path.string());
        ASSERT_TRUE(reference) << "no reference picture " << path << " (tools/update-reference-shots makes it)";
        double share = pf::differingShare(shot, *reference, 8);
        if (share > 0.01) {
            auto actual = std::filesystem::temp_directory_path() / ("qv-shot-" + name + ".png");
            pf::writePng(shot, actual.string());
            ADD_FAILURE() << name << ": " << share * 100 << " % of the pixels differ from " << path
                          << "; this run's picture is " << actual;
        }
    }
};

}  // namespace

TEST_F(ScreenShots, LoginSheetOverTheLoggedOutHomePane) {
    start();
    d.pump(1);
    ASSERT_TRUE(d.sees(HomeViewController::kInviteText)) << d.describe();
    ASSERT_TRUE(d.tap("loginBtn")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.find("登录")) << d.describe();
    checkScreen("login-sheet", /*overPictures=*/false);  // its buttons' pictures have known tones
}

TEST_F(ScreenShots, HomePaneOfAMemberWithPoints) {
    harness::logIn();
    harness::storeTotalScore("0");
    service.reply("score/queryScore", harness::reply("1000", R"({"usable_score":"12000","consumers_limit":"800"})", "m"));
    start();
    d.pump(2);
    ASSERT_TRUE(d.sees("12000")) << d.describe();
    checkScreen("home-member");
}

TEST_F(ScreenShots, UpdatePromptOverTheHomePane) {
    start();
    d.pump(1);
    updateVersionView::updataVergain(json(R"({"result":{"code":"1000","msg":"成功"},"is_status":"1",
        "updateToVersion":"9.9.0","isForceUpdate":"C","remark":"1. 首页背景可自选\\n2. 修复已知问题",
        "url":"https://apps.example.com/qorvane"})"));
    d.pump(0);
    ASSERT_TRUE(d.sees(updateVersionView::kUpgradeTitle)) << d.describe();
    checkScreen("update-prompt", /*overPictures=*/false);  // its card and button have known tones
}

TEST_F(ScreenShots, AlertOverTheHomePane) {
    harness::logIn();
    harness::storeTotalScore("0");
    service.reply("score/queryScore", harness::reply("3005", "{}", "积分服务正在维护，请稍后再试"));
    start();
    d.pump(2);
    ASSERT_EQ(alerts().size(), 1u) << d.describe();
    checkScreen("alert", /*overPictures=*/false);  // the alert's dimming lies over them
}

TEST_F(ScreenShots, HotelOrderPaidOnThePaymentSuccessPage) {
    harness::logIn();
    harness::storeTotalScore("0");
    service.reply("share/searchShareContent", harness::reply("1000", "[{}]", "m"));
    auto below = std::make_shared<NamedScreen>("booking");
    d.showScreen(below);
    Routes::PaySuccess paid;
    paid.orderSourceType = 2;
    paid.reserveType = 2;
    paid.orderNum = "TH20260115001";
    paid.cashbackPoints = "72";
    paid.productName = "和平饭店";
    paid.totalPrice = "716";
    paid.payAmount = "576.0";
    paid.outDate = "2026-01-17";
    ASSERT_TRUE(Router::push(*below, Routes::kPaySuccess, paid, false));
    d.pump(1);
    ASSERT_TRUE(d.sees("订单号:TH20260115001    已付金额:576元")) << d.describe();
    ASSERT_TRUE(d.sees("申请返现/修改取消/路线导航"));
    ASSERT_TRUE(d.sees("分享红包"));
    checkScreen("hotel-pay-success", /*overPictures=*/false);
}
