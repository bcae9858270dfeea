// The draw detail screens load the draw under the loading view, follow each accepted reply with
// the bar's mode, keep what they show on a refusal, and reload as the application returns.
#include "LotteryFixture.h"
#include "lottery/LotteryDetailsModel.h"
#include "lottery/LotteryDrawViewController.h"
#include "lottery/LotteryDrawModel.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/NotificationCenter.h"
#include "widgets/EScrollerView.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/ViewLoading.h"

using namespace lotterytest;

namespace {

std::shared_ptr<EScrollerView> carousel(const pf::TableView& table) {
    return std::dynamic_pointer_cast<EScrollerView>(table.tableHeaderView());
}

}  // namespace

TEST(DrawRecords, NumbersAndTextsGiveTheSameRecordAndMissingKeysStayEmpty) {
    for (const char* status : {R"({"status":1,"integral":1000})", R"({"status":"1","integral":"1000"})"}) {
        auto record = LotteryDetailsModel::fromDictionary(harness::json(status));
        EXPECT_EQ(record->status, "1") << status;
        EXPECT_EQ(record->integral, "1000") << status;
    }
    auto row = LotteryDrawModel::fromDictionary(
        harness::json(R"({"id":"D1","type":"2","product":{"id":"P1","goodsPhoto":"http://h/g.png"}})"));
    ASSERT_TRUE(row->product);
    EXPECT_EQ(row->product->goodsPhoto, "http://h/g.png");
    EXPECT_EQ(row->type, "2");
    EXPECT_EQ(row->gameName, "");
    EXPECT_EQ(row->endDate, "");
    EXPECT_EQ(row->product->goodsName, "");
}

TEST_F(LotteryTest, TheDetailLoadsUnderTheLoadingViewAndReportsItsEvent) {
    struct Case {
        const char* route;
        const char* path;
        long status;
        const char* event;
        const char* bar;
    } cases[] = {
        {"count", kDetail, 1, "lottery_info", "立即参与"},
        {"count", kDetail, 0, "lottery_lotto_info", "立即前往"},
        {"happy", kHappyDetail, 1, "points_lottery_info", "立即参与"},
        {"happy", kHappyDetail, 0, "points_lottery_lotto_linfo", "立即前往"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + std::to_string(c.status));
        nav->popToRootViewController(false);
        pf::Analytics::shared().reset();
        service.clearRequests();
        service.delay(c.path, 2);
        const pf::Value record = draw(c.status == 0 ? R"({"status":0})" : "{}");
        if (std::string(c.route) == "count") {
            open(Routes::kLotteryDetail, record, c.status);
        } else {
            open(Routes::kLotteryHappyDetail, record, c.status);
        }
        auto loading = ViewLoading::loadingView(top()->view());
        ASSERT_TRUE(loading);
        EXPECT_TRUE(loading->window() != nullptr) << "the load runs under the loading view";
        d.pump(2);
        EXPECT_TRUE(loading->window() == nullptr);
        ASSERT_EQ(service.requestCount(c.path), 1u);
        EXPECT_EQ(harness::callerFields(*service.lastRequest(c.path)), harness::json(R"({"id":"G7","memberId":"M1"})"));
        EXPECT_EQ(events(), std::vector<std::string>{c.event});
        EXPECT_TRUE(joinButton());
        EXPECT_TRUE(d.within("butomView").sees(c.bar)) << d.describe();
        service.delay(c.path, 0);
    }
}

TEST_F(LotteryTest, TheEndedBarGoesToTheHallOfItsGame) {
    for (bool happy : {false, true}) {
        SCOPED_TRACE(happy ? "happy" : "treasure");
        nav->popToRootViewController(false);
        if (happy) {
            open(Routes::kLotteryHappyDetail, draw(R"({"status":0})"), 0);
        } else {
            open(Routes::kLotteryDetail, draw(R"({"status":0})"), 0);
        }
        EXPECT_TRUE(d.sees("更多精彩，去看看吧"));
        EXPECT_FALSE(countShown());
        tapAndWait("立即前往");
        ASSERT_TRUE(topAs<LotteryDrawViewController>());
        EXPECT_EQ(top()->title(), happy ? "积分时时乐" : "积分夺宝");  // the hall of the draw's game
    }
}

TEST_F(LotteryTest, EveryAcceptedReplySetsTheBarAndARevealedBannerDrawRecoversItsJoinBar) {
    // Opened by a banner with status 0 while the draw still runs: the reply brings the join bar.
    openCount("{}", 0);
    EXPECT_TRUE(d.within("butomView").sees("立即参与")) << d.describe();
    EXPECT_TRUE(countShown());
    EXPECT_FALSE(d.sees("更多精彩，去看看吧"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 7);
}

TEST_F(LotteryTest, TheCarouselShowsEachPictureAndAnEmptyPlaceForOneWithoutAddress) {
    struct Case {
        const char* imgList;
        std::vector<std::string> shown;
    } cases[] = {
        {R"({"imgList":[{"attachId":"http://h/1.png"},{"name":"x"},{"attachId":"http://h/3.png"}]})",
         {"http://h/1.png", "", "http://h/3.png"}},
        {R"({"imgList":null})", {"default_img_banner"}},
        {R"({"imgList":[]})", {"default_img_banner"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imgList);
        nav->popToRootViewController(false);
        openCount(c.imgList);
        ASSERT_NE(table(), nullptr);
        ASSERT_TRUE(carousel(*table()));
        EXPECT_EQ(carousel(*table())->images(), c.shown);
    }
}

TEST_F(LotteryTest, ARefusalEndsTheLoadingViewAsksTheBalanceAndKeepsTheScreen) {
    openCount();
    EXPECT_TRUE(d.sees("智能手表"));
    const size_t balances = service.requestCount(kBalance);
    for (const pf::Value& answer : {harness::refusedReply("系统繁忙"), harness::reply("1000", "", "ok")}) {
        service.reply(kDetail, answer);
        pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
        d.pump(1);
        EXPECT_TRUE(ViewLoading::loadingView(top()->view())->window() == nullptr);
        EXPECT_TRUE(d.sees("智能手表")) << "the draw shown stays";
        EXPECT_TRUE(d.within("butomView").sees("立即参与"));
        ASSERT_NE(table(), nullptr) << answer.toJson();
        EXPECT_EQ(table()->numberOfRowsInSection(0), 7);
    }
    EXPECT_EQ(service.requestCount(kBalance), balances + 2);
}

TEST_F(LotteryTest, AFailedLoadShowsTheErrorPageWhoseButtonLoadsAgain) {
    harness::logIn("M1");
    service.drop(kDetail);
    push(Router::screen(Routes::kLotteryDetail, {.gameId = "G7", .status = 1}));
    d.pump(1);
    EXPECT_TRUE(ViewLoading::loadingView(top()->view())->window() == nullptr);
    ASSERT_TRUE(d.sees("重新加载")) << d.describe();
    service.reply(kDetail, detailReply(draw()));
    tapAndWait("重新加载");
    EXPECT_EQ(service.requestCount(kDetail), 2u);
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_TRUE(d.sees("智能手表"));
}

TEST_F(LotteryTest, AppearingAgainKeepsOneObserverAndOnlyTreasureScreensReloadInTheForeground) {
    openCount();
    // Away and back three times: one foreground post still reloads once.
    for (int i = 0; i < 3; ++i) {
        nav->pushViewController(std::make_shared<BaseViewController>(), false);
        d.pump(0.5);
        nav->popViewController(false);
        d.pump(0.5);
    }
    service.clearRequests();
    pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kDetail), 1u);
    // Hidden, the screen does not listen.
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(0.5);
    service.clearRequests();
    pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kDetail), 0u);

    nav->popToRootViewController(false);
    open(Routes::kLotteryHappyDetail, draw(), 1);
    service.clearRequests();
    pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kHappyDetail), 0u);
}

TEST_F(LotteryTest, ATimedDrawTurningRevealedPostsTheFreshNoticeOnce) {
    int fresh = 0;
    int observer = 0;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, "timeAndCountFresh",
                                                        [&fresh](const pf::Notification&) { ++fresh; });
    open(Routes::kLotteryTimedDetail, draw(R"({"type":"2"})"), 1);
    EXPECT_EQ(fresh, 0);
    service.reply(kDetail, detailReply(draw(R"({"type":"2","status":"0"})")));
    for (int i = 0; i < 2; ++i) {
        pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
        d.pump(1);
    }
    EXPECT_EQ(service.requestCount(kDetail), 3u);
    EXPECT_EQ(fresh, 1);
    pf::NotificationCenter::defaultCenter().removeObserver(&observer);
}
