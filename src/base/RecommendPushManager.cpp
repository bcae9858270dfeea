#include "base/RecommendPushManager.h"

#include "base/Routes.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/LotteryScreens.h"
#include "core/AdvertModels.h"
#include "core/ComProductModel.h"
#include "core/DateEx.h"
#include "core/GlobalUtils+Lookups.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

namespace {

// The banner a product stands for under a banner number: the product's fields in the places the
// banner router reads.
AdvertModels productAsBanner(const ComProductModel& p, const std::string& type) {
    AdvertModels banner;
    banner.clickTo = "APP";
    banner.bannerType = type;
    banner.productCode = p.linkedProduct;
    banner.title = p.title;
    banner.startDate = p.startDate;
    banner.cityName = p.city;
    if (type == "111") {
        banner.remark = p.remark;
        const auto cities = pf::components(p.title, "-");
        banner.departure = cities.empty() ? std::string() : cities[0];
        banner.arrival = cities.size() < 2 ? std::string() : cities[1];
    } else if (type == "121") {
        banner.remark = p.departure;
    } else if (type == "122") {
        banner.remark = p.linkedProduct;
    }
    return banner;
}

// A travel date of a hotel recommendation: "yyyy-MM-dd", or with its time.
std::optional<double> productDay(const std::string& text) {
    if (auto day = pf::DateFormatter::parse(text, "yyyy-MM-dd")) return day;
    return pf::DateFormatter::parse(text, "yyyy-MM-dd HH:mm:ss");
}

RouteTarget productHotelDetail(const ComProductModel& p) {
    if (p.title.empty()) return RouteTarget(Routes::kHotelSearch, NoParams{});
    const double now = pf::Clock::now();
    std::string idate = GlobalUtils::stringWithDate(now);
    std::string odate = GlobalUtils::stringWithDate(DateEx::laterFromDaysNumber(now, 1));
    const auto start = productDay(p.startDate);
    const auto end = productDay(p.endDate);
    // The texts compare as days: "yyyy-MM-dd".
    if (start && end && GlobalUtils::stringWithDate(*start) >= idate) {
        idate = GlobalUtils::stringWithDate(*start);
        odate = GlobalUtils::stringWithDate(*end);
    }
    return RouteTarget(Routes::kHotelDetail, Routes::HotelDetail{.hotelCode = p.linkedProduct,
                                                                 .idate = idate,
                                                                 .odate = odate,
                                                                 .city = p.city});
}

std::optional<RouteTarget> withHotSaleEvent(std::optional<RouteTarget> target) {
    if (target) target->event = RecommendPushManager::kHotSaleEvent;
    return target;
}

}  // namespace

namespace RecommendPushManager {

std::optional<RouteTarget> targetForModel(const ComProductModel* model) {
    if (!model) return std::nullopt;
    const ComProductModel& p = *model;
    if (p.clickTo == "HTML") {
        return RouteTarget(Routes::kBannerWeb, Routes::BannerWeb{.title = p.sharedTitle,
                                                                 .url = pf::trim(p.productUrl),
                                                                 .shareTitle = p.sharedTitle,
                                                                 .shareImg = p.sharedPic,
                                                                 .shareDesc = p.sharedRemark,
                                                                 .shareUrl = p.linkedProduct});
    }
    if (!p.productGenre.empty()) {
        auto target = BannerPushManager::targetForModel(productAsBanner(p, p.productGenre));
        const bool preparation = p.productGenre == "111" || p.productGenre == "121" || p.productGenre == "122";
        return preparation ? withHotSaleEvent(std::move(target)) : target;
    }
    if (p.productType == "1") return withHotSaleEvent(BannerPushManager::targetForModel(productAsBanner(p, "111")));
    if (p.productType == "2") return withHotSaleEvent(productHotelDetail(p));
    if (p.productType == "50_") {
        return RouteTarget(Routes::kLotteryDetail, Routes::LotteryDetail{.gameId = p.linkedProduct});
    }
    return std::nullopt;
}

std::shared_ptr<pf::ViewController> createRecommendPushControllerWithModel(
    const std::shared_ptr<ComProductModel>& model) {
    return BannerPushManager::screenForTarget(targetForModel(model.get()));
}

}  // namespace RecommendPushManager
