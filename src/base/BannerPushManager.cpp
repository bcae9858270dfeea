#include "base/BannerPushManager.h"

#include <map>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/AppScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/MessagesScreens.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/RedEnvelopeScreens.h"
#include "base/screens/WalletScreens.h"
#include "base/screens/FlightScreens.h"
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

// The one-way flight list of a flight banner, or the flight search when its codes or date are
// incomplete.
RouteTarget bannerFlightList(const AdvertModels& m) {
    const auto codes = pf::components(m.remark, ",");
    const auto date = pf::DateFormatter::parse(m.startDate, "yyyy-MM-dd HH:mm:ss");
    if (codes.size() < 2 || codes[0].empty() || codes[1].empty() || !date) {
        return RouteTarget(Routes::kFlightSearch, Routes::FlightSearch{});
    }
    return RouteTarget(Routes::kFlightList,
                       Routes::FlightList{.deparCityCode = codes[0],
                                          .arriveCityCode = codes[1],
                                          .departCity = m.departure,
                                          .arriveCity = m.arrival,
                                          .departAirPortName = GlobalUtils::getAirportNameWithCode(codes[0]),
                                          .returnAirPortName = GlobalUtils::getAirportNameWithCode(codes[1]),
                                          .departDate = *date});
}

RouteTarget bannerHotelList(const AdvertModels& m) {
    const double now = pf::Clock::now();
    return RouteTarget(Routes::kHotelResult, Routes::HotelResult{.cityName = m.cityName,
                                                                 .cityCode = m.remark,
                                                                 .otherString = "",
                                                                 .enterTime = now,
                                                                 .quitTime = DateEx::laterFromDaysNumber(now, 1)});
}

RouteTarget bannerHotelDetail(const AdvertModels& m) {
    if (m.title.empty()) return RouteTarget(Routes::kHotelSearch, NoParams{});
    const double now = pf::Clock::now();
    return RouteTarget(Routes::kHotelDetail,
                       Routes::HotelDetail{.hotelCode = m.remark,
                                           .idate = GlobalUtils::stringWithDate(now),
                                           .odate = GlobalUtils::stringWithDate(DateEx::laterFromDaysNumber(now, 1))});
}

std::optional<RouteTarget> appTarget(const AdvertModels& m) {
    const std::string& type = m.bannerType;
    const auto game = [&](const ScreenRoute<Routes::LotteryDetail>& route) {
        return RouteTarget(route, Routes::LotteryDetail{.gameId = m.productCode});
    };
    if (type == "A" || type == "120") return RouteTarget(Routes::kHotelSearch, NoParams{});
    if (type == "F" || type == "110") return RouteTarget(Routes::kFlightSearch, Routes::FlightSearch{});
    if (type == "111") return bannerFlightList(m);
    if (type == "121") return bannerHotelList(m);
    if (type == "122") return bannerHotelDetail(m);
    if (type == "L" || type == "211") return game(Routes::kLotteryDetail);
    if (type == "231") return game(Routes::kLotteryHappyDetail);
    if (type == "100") return RouteTarget(Routes::kDiscover, Routes::Discover{.isPushView = true});
    if (type == "200") return RouteTarget(Routes::kGamesHome, Routes::GamesHome{.isPushView = true});
    if (type == "300") return RouteTarget(Routes::kSelection, Routes::Selection{.isPushView = true});
    if (type == "210") return RouteTarget(Routes::kLotteryHall, Routes::LotteryHall{.gametype = 0});
    if (type == "230") return RouteTarget(Routes::kLotteryHall, Routes::LotteryHall{.gametype = 1});
    if (type == "220") {
        return RouteTarget(Routes::kGameWeb,
                           Routes::GameWeb{.title = BannerPushManager::kSlotGameTitle,
                                           .url = BannerPushManager::slotGameAddress(GlobalUtils::getMemberId())});
    }
    if (type == "240") return RouteTarget(Routes::kFeedbackList, NoParams{});
    if (type == "400") return RouteTarget(Routes::kWallet, Routes::Wallet{.isPushView = true});
    if (type == "401") return RouteTarget(Routes::kScoreRecharge, Routes::ScoreRecharge{.rechargeType = 0, .isBack = true});
    if (type == "402") return RouteTarget(Routes::kScoreRecharge, Routes::ScoreRecharge{.rechargeType = 0});
    if (type == "403") return RouteTarget(Routes::kRedEnvelope, NoParams{});
    if (type == "510") return RouteTarget(Routes::kInviteFriends, Routes::InviteFriends{.pushFormDiscover = true});
    if (type == "531") return RouteTarget(Routes::kNotificationCenter, Routes::NotificationCenter{});
    if (type == "801") return RouteTarget(Routes::kNotificationCenterNew, Routes::NotificationCenterNew{.isRefresh = true});
    static const std::map<std::string, int> communityTabs = {{"701", 0}, {"702", 1}, {"703", 2}, {"704", 3}};
    if (auto it = communityTabs.find(type); it != communityTabs.end()) {
        return RouteTarget(Routes::kCommunityTabBar, Routes::CommunityTabBar{.selectedIndex = it->second});
    }
    return std::nullopt;
}

RouteTarget webTarget(const AdvertModels& m) {
    Routes::BannerWeb page{.title = m.bannerName,
                           .url = pf::trim(m.productUrl),
                           .shareTitle = m.shareTitle,
                           .shareImg = m.shareImg,
                           .shareDesc = m.shareDesc,
                           .shareUrl = m.shareUrl};
    if (pf::contains(page.url, BannerPushManager::kBonusContentPath)) {
        page.shareType = BannerPushManager::bonusShareType(page.url);
        page.url = BannerPushManager::appendDeviceType(page.url);
    }
    return RouteTarget(Routes::kBannerWeb, page);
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
