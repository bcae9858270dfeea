#include "points/PointsRoutes.h"

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/PointsScreens.h"
#include "core/Amounts.h"
#include "core/PointsBalance.h"
#include "points/CouponExchange.h"
#include "points/ExchangeCouponHelpViewController.h"
#include "points/ExchangeSuccessViewController.h"
#include "points/PCMFreePSWViewController.h"
#include "points/PCMFreeScoreViewController.h"
#include "points/PCMSetScoreLockViewController.h"
#include "points/ScoreRechargeViewController.h"
#include "points/ScoreRecordlViewController.h"
#include "points/ZQCoponViewController.h"
#include "points/ZQMemberLevelController.h"
#include "points/ZqvIntegralEquityViewController.h"
#include "points/ZqvMedalViewController.h"

namespace PointsRoutes {

namespace {

std::shared_ptr<ScoreRechargeViewController> makeRecharge(const Routes::ScoreRecharge& params) {
    auto recharge = std::make_shared<ScoreRechargeViewController>();
    recharge->setRechargeType(params.rechargeType);
    recharge->setNeedScore(params.shortfall ? PointsBalance::topUpForShortfall(*params.shortfall) : params.needScore);
    recharge->setIsBack(params.isBack);
    return recharge;
}

}  // namespace

void registerRoutes() {
    Router::registerScreen(Routes::kScoreRecharge, [](const Routes::ScoreRecharge& params) { return makeRecharge(params); });
    // The top-ups whose opener takes the member back (its completion, Router::pushForReturn).
    const auto returning = [](bool afterAnyPayment) {
        return [afterAnyPayment](const Routes::ScoreRecharge& params, std::function<void(const NoParams&)> done) {
            auto recharge = makeRecharge(params);
            if (done) recharge->setReturnToOpener([done] { done({}); }, afterAnyPayment);
            return recharge;
        };
    };
    Router::registerScreen(Routes::kScoreRechargeForDraw, returning(true));
    Router::registerScreen(Routes::kScoreRechargeForShortfall, returning(false));
    Router::registerScreen(Routes::kScoreLockSettings,
                           [](const NoParams&) { return std::make_shared<PCMSetScoreLockViewController>(); });
    Router::registerScreen(Routes::kChangePayPassword,
                           [](const NoParams&) { return std::make_shared<PCMFreeScoreViewController>(); });
    Router::registerScreen(Routes::kFreePassword, [](const NoParams&) { return std::make_shared<PCMFreePSWViewController>(); });
    Router::registerScreen(Routes::kScoreRecord, [](const Routes::ScoreRecord& params) {
        auto record = std::make_shared<ScoreRecordlViewController>();
        record->setTotalScore(params.totalScore);
        return record;
    });
    Router::registerScreen(Routes::kMedalWall,
                           [](const Routes::MedalWall& wall) { return std::make_shared<ZqvMedalViewController>(wall); });
    Router::registerScreen(Routes::kMemberLevel, [](const Routes::MemberLevel& p) {
        return std::make_shared<ZQMemberLevelController>(p.memberLevel, p.costPrice);
    });
    Router::registerScreen(Routes::kIntegralEquity, [](const Routes::IntegralEquity& values) {
        return std::make_shared<ZqvIntegralEquityViewController>(values);
    });
    Router::registerScreen(Routes::kExchangeSuccess, [](const Routes::ExchangeSuccess& params) {
        return std::make_shared<ExchangeSuccessViewController>(params);
    });
    Router::registerScreen(Routes::kExchangeCouponHelp,
                           [](const NoParams&) { return std::make_shared<ExchangeCouponHelpViewController>(); });
    Router::registerAction(Contracts::kExchangeCoupons, [](const Contracts::ExchangeCoupons& params, const auto& from,
                                                           auto done) {
        auto screen = std::dynamic_pointer_cast<BaseViewController>(from);
        if (!screen) return;
        // The cost shows as the asking screen's service wrote it; a number past the ceiling is only
        // a mark to compare with, and no figure to show.
        const std::string shown = !params.perScoreText.empty() ? Amounts::shownIntegerValue(params.perScoreText)
                                  : params.perScore > Amounts::kCeiling
                                      ? std::string()
                                      : Amounts::shownIntegerValue(std::to_string(params.perScore));
        CouponExchange::offer(*screen, params.couponCount, params.perScore, shown, params.balance, [done] {
            if (done) done({});
        });
    });
    Router::registerScreen(Routes::kCoupons, [](const NoParams&) { return std::make_shared<ZQCoponViewController>(); });
}

}  // namespace PointsRoutes
