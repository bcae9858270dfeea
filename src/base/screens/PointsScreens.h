#pragma once
// The points feature's screens that other folders open (see Router.h): each route with the
// struct of what it takes. The points feature registers them (PointsRoutes::registerRoutes).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/RouteParams.h"
#include "base/Router.h"
#include "core/ZQMedalMessageModel.h"

namespace Routes {

// The points top-up (ScoreRechargeViewController). The points it presets are `needScore`, or,
// when `shortfall` is given (the points a member is short of), 500 or the shortfall rounded up
// to a multiple of 500 when it is more (PointsBalance::topUpForShortfall, core/PointsBalance.h).
// `isBack` opens it on the cash-wallet tab. After a confirmed payment the member returns to the
// wallet pane.
struct ScoreRecharge {
    long rechargeType = 0;
    long needScore = 0;
    std::optional<long> shortfall{};
    bool isBack = false;  // the cash-wallet tab
};
QV_ROUTE_PARAMS(ScoreRecharge, rechargeType, needScore, shortfall, isBack)
inline constexpr ScreenRoute<ScoreRecharge> kScoreRecharge{"points/recharge"};
// The same top-up opened by a screen the member comes back to, with Router::pushForReturn: after a
// confirmed payment the opener's completion runs and the member returns to the opener. Opened by
// a draw (LotteryDrawDetailsController, whose completion marks its return from a top-up), after
// any payment; opened to cover a shortfall (`shortfall` or `needScore` given), after a payment in
// points (a cash-wallet top-up returns to the wallet pane).
inline constexpr ResultRoute<ScoreRecharge, NoParams> kScoreRechargeForDraw{"points/rechargeForDraw"};
inline constexpr ResultRoute<ScoreRecharge, NoParams> kScoreRechargeForShortfall{"points/rechargeForShortfall"};

// The points payment password settings (PCMSetScoreLockViewController, "积分支付使用设置"), the change
// of the password (PCMFreeScoreViewController, "修改支付密码") and the cash account's free-payment
// screen with its change-password button (PCMFreePSWViewController). The opener checks the login.
inline constexpr ScreenRoute<NoParams> kScoreLockSettings{"points/scoreLockSettings"};
inline constexpr ScreenRoute<NoParams> kChangePayPassword{"points/changePayPassword"};
inline constexpr ScreenRoute<NoParams> kFreePassword{"points/freePassword"};

// The member's points record (ScoreRecordlViewController): `totalScore`, the points its opener
// holds (the wallet gives its own; empty when the opener has none).
struct ScoreRecord {
    std::string totalScore{};
};
QV_ROUTE_PARAMS(ScoreRecord, totalScore)
inline constexpr ScreenRoute<ScoreRecord> kScoreRecord{"points/record"};

// A medal wall (ZqvMedalViewController): without settings the logged-in member's own ("我的勋章",
// its medals asked for). Opened from a member's home page (`isFromPersonalCenter`): that member's
// `memberId`, the profile's `name` and `medalCount` (as the profile gives it) and the medals the
// page lists, which light their slots; nothing more is asked for.
struct MedalWall {
    std::string memberId{};
    bool isFromPersonalCenter = false;
    std::string name{};
    std::string medalCount{};
    std::vector<std::shared_ptr<ZQMedalMessageModel>> medals{};
};
QV_ROUTE_PARAMS(MedalWall, memberId, isFromPersonalCenter, name, medalCount, medals)
inline constexpr ScreenRoute<MedalWall> kMedalWall{"points/medals"};

// The member's vouchers (ZQCoponViewController, "我的代金券").
inline constexpr ScreenRoute<NoParams> kCoupons{"points/coupons"};

// The member's level and rights (ZQMemberLevelController, "我的权益"): `memberLevel`, the level
// shown (1 to 10), and `costPrice`, the member's annual spending as text ("0" when unknown).
struct MemberLevel {
    std::string memberLevel{};
    std::string costPrice{};
};
QV_ROUTE_PARAMS(MemberLevel, memberLevel, costPrice)
inline constexpr ScreenRoute<MemberLevel> kMemberLevel{"points/memberLevel"};

// The experience points help (ZqvIntegralEquityViewController, "经验积分"), opened from the
// member's own home page: the level, the experience points earned and those still needed for
// the next level (each "0" when empty).
struct IntegralEquity {
    std::string level{};
    std::string totalScore{};
    std::string shortScore{};
};
QV_ROUTE_PARAMS(IntegralEquity, level, totalScore, shortScore)
inline constexpr ScreenRoute<IntegralEquity> kIntegralEquity{"points/integralEquity"};

// The exchanged staff flight coupons (ExchangeSuccessViewController, "兑换成功"): the numbers of
// the first and second coupon with the points paid for each (a positive decimal text; no second
// coupon when only one was exchanged), and whether the member may still exchange one
// (`hasNoExchangedCoupon`: the exchange-again button).
struct ExchangeSuccess {
    std::string exchangeCode_first{};
    std::string score_first{};
    std::string exchangeCode_second{};
    std::string score_second{};
    bool hasNoExchangedCoupon = false;
};
QV_ROUTE_PARAMS(ExchangeSuccess, exchangeCode_first, score_first, exchangeCode_second, score_second,
                hasNoExchangedCoupon)
inline constexpr ScreenRoute<ExchangeSuccess> kExchangeSuccess{"points/exchangeSuccess"};
// The rules of the staff flight coupons (ExchangeCouponHelpViewController, "使用规则").
inline constexpr ScreenRoute<NoParams> kExchangeCouponHelp{"points/exchangeCouponHelp"};

}  // namespace Routes
