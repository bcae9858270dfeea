#include <gtest/gtest.h>

#include "platform/controllers/Application.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/LocationService.h"
#include "platform/vendor/Pasteboard.h"
#include "platform/vendor/PlaceSearch.h"
#include "platform/vendor/PushService.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/SystemSound.h"
#include "platform/vendor/WeChatClient.h"

using namespace pf;

namespace {

// Routes return URLs as the application's delegate does: Alipay by host, then the sharing
// library, then WeChat.
class RoutingDelegate : public ApplicationDelegate {
public:
    bool openURL(const std::string& url, const std::string& source) override {
        opened.emplace_back(url, source);
        if (url.find("://safepay") != std::string::npos) {
            return AlipayClient::shared().processOrderWithPaymentResult(url, [](const Value&) {});
        }
        if (SocialShare::shared().handleOpenURL(url)) return true;
        return WeChatClient::shared().handleOpenURL(url, [this](const WeChatResponse& r) { responses.push_back(r); });
    }
    void didReceiveRemoteNotification(const Value& payload) override { pushes.push_back(payload); }
    void didRegisterForRemoteNotifications(const std::string& token) override { tokens.push_back(token); }

    std::vector<std::pair<std::string, std::string>> opened;
    std::vector<WeChatResponse> responses;
    std::vector<Value> pushes;
    std::vector<std::string> tokens;
};

class VendorTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        Clock::useVirtual();
        Application::shared().setDelegate(app);
    }
    void TearDown() override { resetAll(); }
    void pump() { RunLoop::main().pump(0.1); }
    std::shared_ptr<RoutingDelegate> app = std::make_shared<RoutingDelegate>();
};

TEST_F(VendorTest, WeChatPayResultArrivesThroughTheApplicationsOpenURLPath) {
    auto& wx = WeChatClient::shared();
    wx.registerApp("wx5f2a0c1d", "Qorvane");
    SocialShare::shared().configurePlatform(SharePlatform::WechatSession, {"wx9b11e0aa", "secret", ""});
    WeChatPayRequest pay{"1900000109", "wx201410272009395522657a690389285100", "Sign=WXPay", "abc", "1414488825", "S1"};
    ASSERT_TRUE(wx.sendPayRequest(pay));
    ASSERT_EQ(wx.payRequests().size(), 1u);
    EXPECT_EQ(wx.payRequests()[0].prepayId, pay.prepayId);

    EXPECT_TRUE(wx.deliverPayResult(-2));
    EXPECT_TRUE(wx.deliverShareResult(0));
    ASSERT_EQ(app->opened.size(), 2u);
    EXPECT_EQ(app->opened[0].second, "com.tencent.xin");
    ASSERT_EQ(app->responses.size(), 2u);
    EXPECT_EQ(app->responses[0].type, WeChatResponse::Type::Pay);
    EXPECT_EQ(app->responses[0].errCode, -2);
    EXPECT_EQ(app->responses[1].type, WeChatResponse::Type::Share);
    EXPECT_EQ(app->responses[1].errCode, 0);
    EXPECT_TRUE(SocialShare::shared().handledURLs().empty());  // the pay identifier is not the sharing library's

    wx.setInstalled(false);
    EXPECT_FALSE(wx.sendPayRequest(pay));
    EXPECT_EQ(wx.payRequests().size(), 1u);
    EXPECT_FALSE(wx.handleOpenURL("wx000000://pay/?errCode=0", {}));  // another application's identifier
}

TEST_F(VendorTest, AlipayResultReachesThePayCallbackDirectlyOrThroughSafepay) {
    auto& ali = AlipayClient::shared();
    std::vector<Value> results;
    ali.payOrder("partner=\"2088\"&sign=\"x\"", "alipaySchemeQorvane", [&](const Value& r) { results.push_back(r); });
    EXPECT_TRUE(ali.completeNext(Value::makeDict({{"resultStatus", "6001"}, {"memo", "用户中途取消"}})));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(app->opened.empty());

    ali.setAppInstalled(true);
    ali.payOrder("order-2", "alipaySchemeQorvane", [&](const Value& r) { results.push_back(r); });
    EXPECT_TRUE(ali.completeNext(Value::makeDict({{"resultStatus", "9000"}, {"memo", "支付成功 & done"}})));
    ASSERT_EQ(app->opened.size(), 1u);
    EXPECT_EQ(app->opened[0].first.rfind("alipaySchemeQorvane://safepay/?", 0), 0u);
    EXPECT_EQ(app->opened[0].second, "com.alipay.iphoneclient");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1]["resultStatus"].asString(), "9000");
    EXPECT_EQ(results[1]["memo"].asString(), "支付成功 & done");
    EXPECT_EQ(ali.payments().size(), 2u);
    EXPECT_FALSE(ali.completeNext(Value::makeDict()));  // nothing pending
}

TEST_F(VendorTest, SocialShareCompletesWithScriptedCodesAndClaimsItsReturnURLs) {
    auto& share = SocialShare::shared();
    share.configurePlatform(SharePlatform::WechatSession, {"wx9b11e0aa", "secret", ""});
    std::vector<int> codes;
    share.share(SharePlatform::WechatTimeline, {"标题", "内容", "share_icon", nullptr, "https://example.com/a", "", -1, "", ""},
                [&](int c) { codes.push_back(c); });
    share.scriptNextCode(SocialShare::kCancelled);
    share.share(SharePlatform::Sina, {"t", "x", "", nullptr, "", "", -1, "", ""}, [&](int c) { codes.push_back(c); });
    EXPECT_TRUE(codes.empty());  // completions come on a later turn
    pump();
    EXPECT_EQ(codes, (std::vector<int>{200, SocialShare::kCancelled}));
    ASSERT_EQ(share.shares().size(), 2u);
    EXPECT_EQ(share.shares()[0].content.title, "标题");

    struct Case {
        const char* url;
        bool claimed;
    } cases[] = {{"wb3921700954://response?x=1", true}, {"QQ41E4B4A2://response", true},
                 {"tencent1105475746://qzapp", true},   {"wx9b11e0aa://platformId=wechat", true},
                 {"wx5f2a0c1d://pay/?errCode=0", false}, {"alipaySchemeQorvane://safepay/?x", false}};
    for (const auto& c : cases) EXPECT_EQ(share.handleOpenURL(c.url), c.claimed) << c.url;
}

// A post sends the target's own content, else the default content.
TEST_F(VendorTest, SocialSharePostsTheContentSetForTheTarget) {
    auto& share = SocialShare::shared();
    ShareContent fallback;
    fallback.title = "默认";
    share.setDefaultContent(fallback);
    ShareContent weibo;
    weibo.text = "内容https://s.example/a";
    weibo.url = "https://s.example/a";
    weibo.urlResourceType = 0;
    share.setContent(SharePlatform::Sina, weibo);
    share.setWechatMessageType(4);
    int completions = 0;
    share.post(SharePlatform::Sina, [&](int code) { completions += code == SocialShare::kSuccess; });
    share.post(*SocialShare::platformNamed("qzone"), [&](int code) { completions += code == SocialShare::kSuccess; });
    pump();
    EXPECT_EQ(completions, 2);
    ASSERT_EQ(share.shares().size(), 2u);
    EXPECT_EQ(share.shares()[0].content.text, "内容https://s.example/a");
    EXPECT_EQ(share.shares()[0].content.urlResourceType, 0);
    EXPECT_EQ(share.shares()[1].platform, SharePlatform::QZone);
    EXPECT_EQ(share.shares()[1].content.title, "默认");
    EXPECT_EQ(share.wechatMessageType(), 4);
    EXPECT_FALSE(SocialShare::platformNamed("facebook"));
}

class LocationListener : public LocationManagerDelegate {
public:
    void didUpdateLocations(const std::vector<Location>& l) override { updates.push_back(l.back()); }
    void didFailWithError(LocationError e) override { errors.push_back(e); }
    void didChangeAuthorizationStatus(AuthorizationStatus s) override { statuses.push_back(s); }
    std::vector<Location> updates;
    std::vector<LocationError> errors;
    std::vector<AuthorizationStatus> statuses;
};

TEST_F(VendorTest, LocationUpdatesFollowAuthorisationAndScriptedPositions) {
    auto& device = LocationService::shared();
    device.setPosition(39.9759, 116.332);
    auto listener = std::make_shared<LocationListener>();
    auto manager = LocationManager::create();
    manager->delegate = listener;
    manager->startUpdatingLocation();
    pump();
    EXPECT_TRUE(listener->updates.empty());  // not authorised yet

    manager->requestWhenInUseAuthorization();
    pump();
    EXPECT_EQ(listener->statuses, (std::vector<AuthorizationStatus>{AuthorizationStatus::AuthorizedWhenInUse}));
    ASSERT_EQ(listener->updates.size(), 1u);
    EXPECT_EQ(listener->updates[0].coordinate, (Coordinate{39.9759, 116.332}));
    EXPECT_EQ(device.authorizationRequests(), (std::vector<std::string>{"whenInUse"}));

    device.failNext(LocationError::LocationUnknown);
    device.setPosition(31.23, 121.47);
    device.setPosition(31.24, 121.48);
    pump();
    EXPECT_EQ(listener->errors, (std::vector<LocationError>{LocationError::LocationUnknown}));
    ASSERT_EQ(listener->updates.size(), 2u);
    EXPECT_EQ(manager->location()->coordinate, (Coordinate{31.24, 121.48}));

    manager->stopUpdatingLocation();
    device.setPosition(22.5, 114.0);
    pump();
    EXPECT_EQ(listener->updates.size(), 2u);

    listener.reset();  // the delegate is held weakly
    manager->startUpdatingLocation();
    device.setAuthorizationStatus(AuthorizationStatus::Denied);
    pump();

    Placemark beijing;
    beijing.locality = "北京市";
    beijing.formattedAddress = "北京市海淀区中关村大街";
    device.setReverseGeocodeResult(beijing);
    std::vector<Placemark> found;
    device.reverseGeocode(Location{{39.98, 116.31}}, [&](const std::vector<Placemark>& p, LocationError) { found = p; });
    LocationError geocodeError = LocationError::None;
    device.geocodeAddress("nowhere", [&](const std::vector<Placemark>&, LocationError e) { geocodeError = e; });
    pump();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].locality, "北京市");
    EXPECT_EQ(geocodeError, LocationError::GeocodeFailed);
}

TEST_F(VendorTest, PushPlaceSearchAnalyticsAndSoundsRecordWhatTheApplicationDid) {
    auto& push = PushService::shared();
    push.registerForRemoteNotifications(true, true, true, Value::makeDict({{"k", 1}}));
    push.deliverDeviceToken("a1b2c3");
    push.deliver(Value::makeDict({{"aps", Value::makeDict({{"badge", 3}})}, {"chat", "77"}}));
    std::vector<std::pair<int, std::string>> aliasResults;
    push.scriptNextAliasCode(6002);
    push.setAlias("DEVICE-1", [&](int code, const std::string& alias) { aliasResults.emplace_back(code, alias); });
    push.setAlias("DEVICE-1", [&](int code, const std::string& alias) { aliasResults.emplace_back(code, alias); });
    pump();
    EXPECT_TRUE(push.registration()->alert);
    EXPECT_EQ(app->tokens, (std::vector<std::string>{"a1b2c3"}));
    ASSERT_EQ(app->pushes.size(), 1u);
    EXPECT_EQ(app->pushes[0]["chat"].asString(), "77");
    EXPECT_EQ(aliasResults, (std::vector<std::pair<int, std::string>>{{6002, "DEVICE-1"}, {0, "DEVICE-1"}}));

    auto& places = PlaceSearch::shared();
    places.setTips({PlaceTip{"首都机场", "朝阳区", "机场路", "110105", "150104", "B000A", {40.08, 116.58}}});
    std::vector<PlaceTip> tips;
    places.searchInputTips({"机场", "北京", {"150104", "150200"}, true},
                           [&](const std::vector<PlaceTip>& t, const std::string&) { tips = t; });
    std::string addressError;
    places.searchAddress({39.9, 116.4}, [&](const std::optional<PlaceAddress>&, const std::string& e) { addressError = e; });
    pump();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(places.tipQueries()[0].types, (std::vector<std::string>{"150104", "150200"}));
    EXPECT_FALSE(addressError.empty());

    auto& analytics = Analytics::shared();
    analytics.start("key", ReportPolicy::Batch, "AppStore");
    analytics.beginPage("flight_list");
    analytics.event("flight_list");
    analytics.event("submit_lottery");
    analytics.endPage("flight_list");
    analytics.beginPage("hotel_detail");
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"flight_list", "submit_lottery"}));
    EXPECT_EQ(analytics.openPages(), (std::vector<std::string>{"hotel_detail"}));

    auto& sound = SystemSound::shared();
    auto tock = sound.create("/System/Library/Audio/UISounds/Tock.caf");
    EXPECT_NE(tock, 0u);
    EXPECT_EQ(sound.create("/no/such/file.caf"), 0u);
    sound.play(tock);
    sound.play(0);
    EXPECT_EQ(sound.played(), (std::vector<std::string>{"/System/Library/Audio/UISounds/Tock.caf"}));

    Pasteboard::general().setString("QV2026");
    resetAll();  // every stand-in starts again from nothing
    EXPECT_TRUE(Analytics::shared().events().empty());
    EXPECT_FALSE(Analytics::shared().isStarted());
    EXPECT_FALSE(PushService::shared().registration());
    EXPECT_TRUE(PlaceSearch::shared().tipQueries().empty());
    EXPECT_TRUE(SystemSound::shared().played().empty());
    EXPECT_EQ(Pasteboard::general().string(), "");
}

// A search object hands the answer, tips or failure, to its delegate; once the delegate is gone
// the answer is dropped.
TEST_F(VendorTest, PlaceSearchSessionAnswersThroughItsDelegate) {
    struct Listener : PlaceSearchDelegate {
        std::vector<std::string> heard;
        void onInputTipsSearchDone(const PlaceTipQuery& q, const std::vector<PlaceTip>& tips) override {
            heard.push_back(q.keywords + ":" + std::to_string(tips.size()));
        }
        void didFailWithError(const PlaceTipQuery& q, const std::string& error) override {
            heard.push_back(q.keywords + " failed: " + error);
        }
    };
    auto& places = PlaceSearch::shared();
    places.setTips({PlaceTip{"首都机场", "朝阳区", "", "", "", "", {40.08, 116.58}}});
    auto listener = std::make_shared<Listener>();
    auto session = PlaceSearchSession::create();
    session->delegate = listener;
    session->inputTipsSearch({"机场", "北京", {"150104"}, true});
    places.failNext("no network");
    session->inputTipsSearch({"车站", "北京", {"150200"}, true});
    EXPECT_TRUE(listener->heard.empty());  // answers come on a later turn
    pump();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"机场:1", "车站 failed: no network"}));
    EXPECT_EQ(places.tipQueries().size(), 2u);

    session->inputTipsSearch({"公园", "北京", {}, true});
    listener.reset();
    pump();  // nobody to tell: nothing happens
}

}  // namespace
