#pragma once
// RecommendPushManager: the recommendation router. It turns a recommended product into the
// screen it opens, not yet pushed (the caller pushes it); no product, no screen.
//
// - clickTo "HTML": the banner web page at `productUrl` (white space around it removed) titled
//   `sharedTitle`, keeping `sharedTitle`, `sharedPic`, `sharedRemark` and `linkedProduct` as its
//   share title, picture, text and link.
// - Otherwise, with a `productGenre`: the banner router's target of that number, the game id
//   being `linkedProduct`; for 111 (flight list), 121 (hotel list) and 122 (hotel detail) the
//   product's `remark`, `title` (city names joined by "-"), `startDate`, `departure` (city
//   code), `city` and `linkedProduct` (hotel code) take the banner's places.
// - Without a genre, by `productType`: "1" the one-way flight list from `title`, `remark` and
//   `startDate` (the flight search when they are incomplete); "2" with a `title` the hotel
//   detail of hotel `linkedProduct` in `city`, for the product's `startDate` and `endDate` when
//   the start day is today or later and both dates read (else today and tomorrow), without a
//   `title` the hotel search home; "3" none; "50_" the treasure-draw detail of `linkedProduct`;
//   anything else none.
// Every flight or hotel preparation reports the analytics event "handpicked_hotsale".
#include <memory>
#include <optional>

#include "base/BannerPushManager.h"

class ComProductModel;

namespace RecommendPushManager {

inline constexpr const char* kHotSaleEvent = "handpicked_hotsale";

// The screen the product opens; nullptr when none.
std::shared_ptr<pf::ViewController> createRecommendPushControllerWithModel(
    const std::shared_ptr<ComProductModel>& model);
// The route the product opens; nullopt when none.
std::optional<RouteTarget> targetForModel(const ComProductModel* model);

}  // namespace RecommendPushManager
