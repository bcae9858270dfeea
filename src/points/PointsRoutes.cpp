#include "points/PointsRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/PointsScreens.h"
#include "points/PCMSetScoreLockViewController.h"
#include "points/ScoreRechargeViewController.h"
#include "points/ScoreRecordlViewController.h"
#include "points/ZQCoponViewController.h"
#include "points/ZqvMedalViewController.h"

namespace PointsRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kScoreRecharge, [](const pf::Value& params) {
        auto recharge = std::make_shared<ScoreRechargeViewController>();
        recharge->setRechargeType(long(params["rechargeType"].toInt()));
        recharge->setNeedScore(params["shortfall"].isAbsent()
                                   ? long(params["needScore"].toInt())
                                   : ScoreRechargeViewController::presetForShortfall(long(params["shortfall"].toInt())));
        recharge->setIsBack(params["isBack"].toBool());
        return recharge;
    });
    Router::registerScreen(Routes::kScoreRecord, [](const pf::Value& params) {
        auto record = std::make_shared<ScoreRecordlViewController>();
        record->setTotalScore(params["totalScore"].toString());
        return record;
    });
    Router::registerScreen(Routes::kScoreLock, [](const NoParams&) { return std::make_shared<PCMSetScoreLockViewController>(); });
    Router::registerScreen(Routes::kMedalWall, [](const pf::Value&) { return std::make_shared<ZqvMedalViewController>(); });
    Router::registerScreen(Routes::kCoupons, [](const pf::Value&) { return std::make_shared<ZQCoponViewController>(); });
}

}  // namespace PointsRoutes
