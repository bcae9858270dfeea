#include "points/PointsRoutes.h"

#include "base/Router.h"
#include "base/screens/PointsScreens.h"
#include "points/PCMSetScoreLockViewController.h"
#include "points/ScoreRechargeViewController.h"
#include "points/ScoreRecordlViewController.h"
#include "points/ZQCoponViewController.h"
#include "points/ZqvMedalViewController.h"

namespace PointsRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kScoreRecharge, [](const Routes::ScoreRecharge& params) {
        auto recharge = std::make_shared<ScoreRechargeViewController>();
        recharge->setRechargeType(params.rechargeType);
        recharge->setNeedScore(params.shortfall ? ScoreRechargeViewController::presetForShortfall(*params.shortfall)
                                                : params.needScore);
        recharge->setIsBack(params.isBack);
        return recharge;
    });
    Router::registerScreen(Routes::kScoreRecord, [](const Routes::ScoreRecord& params) {
        auto record = std::make_shared<ScoreRecordlViewController>();
        record->setTotalScore(params.totalScore);
        return record;
    });
    Router::registerScreen(Routes::kScoreLock, [](const NoParams&) { return std::make_shared<PCMSetScoreLockViewController>(); });
    Router::registerScreen(Routes::kMedalWall, [](const NoParams&) { return std::make_shared<ZqvMedalViewController>(); });
    Router::registerScreen(Routes::kCoupons, [](const NoParams&) { return std::make_shared<ZQCoponViewController>(); });
}

}  // namespace PointsRoutes
