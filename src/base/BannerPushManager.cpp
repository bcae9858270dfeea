#include "base/BannerPushManager.h"

#include <map>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/WalletScreens.h"
#include "core/AdvertModels.h"
#include "core/DateEx.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/Analytics.h"

namespace {

RouteTarget bannerRoute(const char* route, pf::Value params = pf::Value::makeDict({})) {
    return RouteTarget(route, std::move(params));
}

// The one-way flight list of a flight banner, or the flight search when its codes or date are
// incomplete.
RouteTarget bannerFlightList(const AdvertModels& m) {
    const auto codes = pf::components(m.remark, ",");
    const auto date = pf::DateFormatter::parse(m.startDate, "yyyy-MM-dd HH:mm:ss");
    if (codes.size() < 2 || codes[0].empty() || codes[1].empty() || !date) return bannerRoute(Routes::kFlightSearch);
    return bannerRoute(Routes::kFlightList,
                       pf::Value::makeDict({{"deparCityCode", codes[0]},
                                            {"arriveCityCode", codes[1]},
                                            {"departCity", m.departure},
                                            {"arriveCity", m.arrival},
                                            {"departAirPortName", GlobalUtils::getAirportNameWithCode(codes[0])},
                                            {"returnAirPortName", GlobalUtils::getAirportNameWithCode(codes[1])},
                                            {"departDate", *date}}));
}

RouteTarget bannerHotelList(const AdvertModels& m) {
    const double now = pf::Clock::now();
    return bannerRoute(Routes::kHotelResult, pf::Value::makeDict({{"cityName", m.cityName},
                                                                  {"cityCode", m.remark},
                                                                  {"otherString", ""},
                                                                  {"enterTime", now},
                                                                  {"quitTime", DateEx::laterFromDaysNumber(now, 1)}}));
}

RouteTarget bannerHotelDetail(const AdvertModels& m) {
    if (m.title.empty()) return bannerRoute(Routes::kHotelSearch);
    const double now = pf::Clock::now();
    return bannerRoute(Routes::kHotelDetail,
                       pf::Value::makeDict({{"hotelCode", m.remark},
                                            {"idate", GlobalUtils::stringWithDate(now)},
                                            {"odate", GlobalUtils::stringWithDate(DateEx::laterFromDaysNumber(now, 1))}}));
}

std::optional<RouteTarget> appTarget(const AdvertModels& m) {
    const std::string& type = m.bannerType;
    const auto flag = [](bool on) { return pf::Value::makeDict({{"isPushView", on}}); };
    const auto game = [&](const char* route) { return bannerRoute(route, pf::Value::makeDict({{"gameId", m.productCode}})); };
    if (type == "A" || type == "120") return bannerRoute(Routes::kHotelSearch);
    if (type == "F" || type == "110") return bannerRoute(Routes::kFlightSearch);
    if (type == "111") return bannerFlightList(m);
    if (type == "121") return bannerHotelList(m);
    if (type == "122") return bannerHotelDetail(m);
    if (type == "L" || type == "211") return game(Routes::kLotteryDetail);
    if (type == "231") return game(Routes::kLotteryHappyDetail);
    if (type == "100") return bannerRoute(Routes::kDiscover, flag(true));
    if (type == "200") return bannerRoute(Routes::kGamesHome, flag(true));
    if (type == "300") return bannerRoute(Routes::kSelection, flag(true));
    if (type == "210") return bannerRoute(Routes::kLotteryHall, pf::Value::makeDict({{"gametype", 0}}));
    if (type == "230") return bannerRoute(Routes::kLotteryHall, pf::Value::makeDict({{"gametype", 1}}));
    if (type == "220") {
        return bannerRoute(Routes::kGameWeb,
                           pf::Value::makeDict({{"title", BannerPushManager::kSlotGameTitle},
                                                {"url", BannerPushManager::slotGameAddress(GlobalUtils::getMemberId())}}));
    }
    if (type == "240") return RouteTarget(Routes::kFeedbackList, NoParams{});
    if (type == "400") return RouteTarget(Routes::kWallet, Routes::Wallet{.isPushView = true});
    if (type == "401") return bannerRoute(Routes::kScoreRecharge, pf::Value::makeDict({{"rechargeType", 0}, {"isBack", true}}));
    if (type == "402") return bannerRoute(Routes::kScoreRecharge, pf::Value::makeDict({{"rechargeType", 0}}));
    if (type == "403") return bannerRoute(Routes::kRedEnvelope);
    if (type == "510") return bannerRoute(Routes::kInviteFriends, pf::Value::makeDict({{"pushFormDiscover", true}}));
    if (type == "531") return bannerRoute(Routes::kNotificationCenter);
    if (type == "801") return bannerRoute(Routes::kNotificationCenterNew, pf::Value::makeDict({{"isRefresh", true}}));
    static const std::map<std::string, int> communityTabs = {{"701", 0}, {"702", 1}, {"703", 2}, {"704", 3}};
    if (auto it = communityTabs.find(type); it != communityTabs.end()) {
        return bannerRoute(Routes::kCommunityTabBar, pf::Value::makeDict({{"selectedIndex", it->second}}));
    }
    return std::nullopt;
}

RouteTarget webTarget(const AdvertModels& m) {
    std::string url = pf::trim(m.productUrl);
    pf::Value params = pf::Value::makeDict({{"title", m.bannerName},
                                            {"shareTitle", m.shareTitle},
                                            {"shareImg", m.shareImg},
                                            {"shareDesc", m.shareDesc},
                                            {"shareUrl", m.shareUrl}});
    if (pf::contains(url, BannerPushManager::kBonusContentPath)) {
        if (auto type = BannerPushManager::bonusShareType(url); !type.empty()) params.set("shareType", type);
        url = BannerPushManager::appendDeviceType(url);
    }
    params.set("url", url);
    return bannerRoute(Routes::kBannerWeb, std::move(params));
}

}  // namespace

namespace BannerPushManager {

std::string appendDeviceType(const std::string& url) {
    // "&" only after an address that already has a query: after a bare address it would become
    // part of the path.
    return url + (pf::contains(url, "?") ? "&" : "?") + "dvType=IOS";
}

std::string bonusShareType(const std::string& url) {
    if (pf::hasSuffix(url, "0")) return "11";
    if (pf::hasSuffix(url, "1")) return "12";
    return {};
}

std::string slotGameFileAddress() { return "file://" + pf::Sandbox::bundlePath() + "/" + kSlotGameFile; }

std::string slotGameAddress(const std::string& memberId) { return slotGameFileAddress() + "?memberId=" + memberId; }

std::optional<RouteTarget> targetForModel(const AdvertModels& model) {
    if (model.clickTo == "APP") return appTarget(model);
    return webTarget(model);
}

std::shared_ptr<pf::ViewController> screenForTarget(const std::optional<RouteTarget>& target) {
    if (!target) return nullptr;
    if (!target->event.empty()) pf::Analytics::shared().event(target->event);
    return target->make ? target->make() : nullptr;
}

std::shared_ptr<pf::ViewController> createBannerPushControllerWithModel(const std::shared_ptr<AdvertModels>& model) {
    if (!model) return nullptr;
    return screenForTarget(targetForModel(*model));
}

}  // namespace BannerPushManager
