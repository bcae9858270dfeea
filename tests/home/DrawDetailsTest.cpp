// A draw's banner on the handpicked page, the games page and the discover page: the draw's state
// is asked for once (until the page has left the view or the request failed), then the detail,
// the hall or the network alert opens.
#include "ChannelFixture.h"

#include "home/GameHomeRootViewController.h"
#include "home/SelectionViewController.h"
#include "home/discover/Discover_RootViewController.h"

namespace {

using channels::channelAds;
using channels::channelBanner;

struct DrawScreen {
    const char* name;
    std::function<std::shared_ptr<ChannelViewController>()> make;
};

std::ostream& operator<<(std::ostream& out, const DrawScreen& s) { return out << s.name; }

class DrawDetailsTest : public channels::ChannelTest, public ::testing::WithParamInterface<DrawScreen> {
protected:
    // Opens the page with one banner of the draw ("211" treasure, "231" happy) and logs in.
    void openWithDraw(const char* type) {
        harness::logIn("M1");
        defaults().setString("firstLoad", "NO");
        service.reply("common/ad",
                      channelAds(channelBanner("APP", type, "banner_games_1", R"("productCode":"G7")")));
        nav->popToRootViewController(false);
        push(GetParam().make());
    }
    bool tapDraw() { return d.tap("banner_games_1"); }
};

TEST_P(DrawDetailsTest, TheDrawsStateDecidesWhatOpens) {
    struct Case {
        const char* type;
        const char* path;
        pf::Value answer;
        std::string opens;
    } cases[] = {
        {"211", "stob/searchGameDetail", harness::reply("1000", R"({"status":2})", "m"), "draw G7 status 2"},
        {"211", "stob/searchGameDetail", harness::reply("2001", "{}", "m"), "hall 0"},
        {"211", "stob/searchGameDetail", harness::json(R"({"result":{"msg":"m"}})"), "hall 0"},
        {"231", "scoreGame/searchScoreGameDetail", harness::reply("1000", R"({"status":"2"})", "m"), "happy draw G7 status 2"},
        {"231", "scoreGame/searchScoreGameDetail", harness::reply("2001", "{}", "m"), "hall 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.opens);
        service.clearRequests();
        service.reply(c.path, c.answer);
        service.delay(c.path, 1);
        openWithDraw(c.type);
        ASSERT_TRUE(tapDraw()) << d.lastError();
        ASSERT_TRUE(tapDraw()) << d.lastError();  // a second quick tap asks nothing more
        d.pump(2);
        EXPECT_EQ(service.requestCount(c.path), 1u);
        auto request = service.lastRequest(c.path);
        ASSERT_TRUE(request);
        EXPECT_EQ(harness::ownFields(*request), (std::set<std::string>{"id", "memberId"}));
        EXPECT_EQ(request->fields["id"].asString(), "G7");
        EXPECT_EQ(request->fields["memberId"].asString(), "M1");
        EXPECT_EQ(opened(), c.opens);
        // Back on the page, the draw can be asked for again.
        ASSERT_TRUE(d.back()) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(tapDraw()) << d.lastError();
        d.pump(2);
        EXPECT_EQ(service.requestCount(c.path), 2u);
        service.delay(c.path, 0);
    }
}

TEST_P(DrawDetailsTest, AFailedRequestShowsTheNetworkAlertAndTheNextTapAsksAgain) {
    service.drop("stob/searchGameDetail");
    openWithDraw("211");
    const std::string page = opened();
    ASSERT_TRUE(tapDraw()) << d.lastError();
    d.pump(1);
    const auto alert = harness::frontAlert();
    EXPECT_EQ(alert.title, "");
    EXPECT_EQ(alert.message, "网络连接异常，请检查网络设置");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(opened(), page);
    service.reply("stob/searchGameDetail", harness::reply("1000", R"({"status":1})", "m"));
    ASSERT_TRUE(tapDraw()) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount("stob/searchGameDetail"), 2u);
    EXPECT_EQ(opened(), "draw G7 status 1");
}

INSTANTIATE_TEST_SUITE_P(BothPages, DrawDetailsTest,
                         ::testing::Values(DrawScreen{"handpicked",
                                                     [] {
                                                         auto page = std::make_shared<SelectionViewController>();
                                                         page->isPushView = true;
                                                         return std::static_pointer_cast<ChannelViewController>(page);
                                                     }},
                                           DrawScreen{"games",
                                                      [] {
                                                          auto page = std::make_shared<GameHomeRootViewController>();
                                                          page->isPushView = true;
                                                          return std::static_pointer_cast<ChannelViewController>(page);
                                                      }},
                                           DrawScreen{"discover",
                                                      [] {
                                                          auto page = std::make_shared<Discover_RootViewController>();
                                                          page->isPushView = true;
                                                          return std::static_pointer_cast<ChannelViewController>(page);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
