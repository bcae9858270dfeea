#pragma once
// The lottery's screens that other folders open (see Router.h): each route with the struct of
// what it takes. The lottery registers them (LotteryRoutes::registerRoutes).
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The detail of a treasure draw drawn when full or by time (LotteryDrawDetailsController), of a
// treasure draw by time and count (type "2", LotteryDrawTimeAndCountViewController) and of a happy
// draw (LotteryDrawDetailsHappyController).
struct LotteryDetail {
    std::string gameId{};  // the draw's product code
    long status = 0;       // the state the screen starts with
};
QV_ROUTE_PARAMS(LotteryDetail, gameId, status)
using LotteryHappyDetail = LotteryDetail;
using LotteryTimedDetail = LotteryDetail;
inline constexpr ScreenRoute<LotteryDetail> kLotteryDetail{"lottery/detail"};
inline constexpr ScreenRoute<LotteryTimedDetail> kLotteryTimedDetail{"lottery/timedDetail"};
inline constexpr ScreenRoute<LotteryHappyDetail> kLotteryHappyDetail{"lottery/happyDetail"};

// The lottery hall (LotteryDrawViewController).
struct LotteryHall {
    long gametype = 0;  // 0 treasure draws, 1 happy draws
};
QV_ROUTE_PARAMS(LotteryHall, gametype)
inline constexpr ScreenRoute<LotteryHall> kLotteryHall{"lottery/hall"};

// The member's lottery records (LotteryResultViewController).
struct LotteryRecords {
    std::string lookAllStr{};  // the tab it opens ("已揭晓" for revealed draws)
    long gameType = 0;         // 0 treasure draws, 1 happy draws
};
QV_ROUTE_PARAMS(LotteryRecords, lookAllStr, gameType)
inline constexpr ScreenRoute<LotteryRecords> kLotteryRecords{"lottery/records"};

// Another member's lottery records, "TA的抽奖记录" (LotteryOtherPersonViewController): the member
// (id, name, mobile, avatar) and the game whose records it lists.
struct LotteryOtherPerson {
    std::string memberId{};
    std::string name{};
    std::string mobile{};        // shown masked when there is no name
    std::string headportrait{};  // the avatar address
    long gameTypes = 0;          // 0 treasure draws, 1 happy draws
    bool isSel = false;
};
QV_ROUTE_PARAMS(LotteryOtherPerson, memberId, name, mobile, headportrait, gameTypes, isSel)
inline constexpr ScreenRoute<LotteryOtherPerson> kLotteryOtherPerson{"lottery/otherPerson"};

// The member's lottery record list, "抽奖记录" (PCMGameRecordViewController).
inline constexpr ScreenRoute<NoParams> kLotteryGameRecords{"lottery/gameRecords"};

}  // namespace Routes
