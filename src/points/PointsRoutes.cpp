#include "points/PointsRoutes.h"

#include "base/Router.h"
#include "base/screens/PointsScreens.h"
#include "points/ScoreRechargeViewController.h"
#include "points/ScoreRecordlViewController.h"
#include "points/ZQCoponViewController.h"
#include "points/ZqvMedalViewController.h"

namespace {

std::shared_ptr<ScoreRechargeViewController> recharge(const Routes::ScoreRecharge& params) {
    auto screen = std::make_shared<ScoreRechargeViewController>();
    screen->setRechargeType(params.rechargeType);
    screen->setNeedScore(params.shortfall ? ScoreRechargeViewController::presetForShortfall(*params.shortfall)
                                          : params.needScore);
    screen->setIsBack(params.isBack);
    return screen;
}

}  // namespace

namespace PointsRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kScoreRecharge, [](const Routes::ScoreRecharge& params) { return recharge(params); });
    Router::registerScreen(Routes::kScoreRechargeForResult,
                           [](const Routes::ScoreRecharge& params, std::function<void(const Routes::ToppedUp&)> done) {
                               auto screen = recharge(params);
                               screen->setOnToppedUp(std::move(done));
                               return screen;
                           });
    Router::registerScreen(Routes::kScoreRecord, [](const NoParams&) { return std::make_shared<ScoreRecordlViewController>(); });
    Router::registerScreen(Routes::kMedalWall, [](const NoParams&) { return std::make_shared<ZqvMedalViewController>(); });
    Router::registerScreen(Routes::kCoupons, [](const NoParams&) { return std::make_shared<ZQCoponViewController>(); });
}

}  // namespace PointsRoutes
